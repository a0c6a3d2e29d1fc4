#include "printing/calibration.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "values/c_numbers.h"

namespace kexa {

namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kOffsetInchLimit = 20.0;
constexpr double kKeyboardStepTwips = 90.0;

// Add a half and drop the fraction.
int Round(double value) { return static_cast<int>(value + 0.5); }

double Inches(long long twips) { return static_cast<double>(twips) / kTwipsPerInch; }

std::string Printed(const char* format, double a, double b = 0, double c = 0) {
  char text[96];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

}  // namespace

FieldPlace CalibrationScale::Place(const TemplateBox& box, int edgeWidth, int edgeHeight) const {
  return FieldPlace{Round(box.left / t_ * 2 / 3) - edgeWidth, Round(box.top / t_) - edgeHeight,
                    Round((box.right - box.left) / t_ * 2 / 3) + 2 * edgeWidth};
}

TemplateBox CalibrationScale::Read(const DeviceBox& inner) const {
  TemplateBox box;
  box.left = Round(inner.left * t_ * 3 / 2);
  box.right = box.left + Round((inner.right - inner.left) * t_ * 3 / 2);
  box.top = Round(inner.top * t_);
  box.bottom = box.top + Round((inner.bottom - inner.top) * t_);
  return box;
}

int CalibrationScale::KeyboardStep() const {
  return std::max(1, Round(kKeyboardStepTwips / t_ * 2 / 3));
}

std::optional<DeviceBox> StepField(const DeviceBox& field, FieldStep step, int s, int clientWidth,
                                   int clientHeight) {
  DeviceBox moved = field;
  const auto shift = [&moved](int dx, int dy) {
    moved.left += dx;
    moved.right += dx;
    moved.top += dy;
    moved.bottom += dy;
  };
  switch (step) {
    case FieldStep::Up:
      if (!(s < field.top)) return std::nullopt;
      shift(0, -s);
      break;
    case FieldStep::Down:
      if (!(field.bottom < clientHeight - s)) return std::nullopt;
      shift(0, s);
      break;
    case FieldStep::Left:
      if (!(s < field.left)) return std::nullopt;
      shift(-s, 0);
      break;
    case FieldStep::Right:
      if (!(field.right < clientWidth - s)) return std::nullopt;
      shift(s, 0);
      break;
    case FieldStep::Narrow:
      if (!(s < field.right - field.left)) return std::nullopt;
      moved.right -= s;
      break;
    case FieldStep::Widen:
      if (!(field.right < clientWidth - s)) return std::nullopt;
      moved.right += s;
      break;
  }
  return moved;
}

DeviceBox KeepInside(const DeviceBox& field, int clientWidth, int clientHeight) {
  const int width = field.right - field.left;
  const int height = field.bottom - field.top;
  const int left = std::max(0, std::min(field.left, clientWidth - width));
  const int top = std::max(0, std::min(field.top, clientHeight - height));
  return DeviceBox{left, top, left + width, top + height};
}

std::string FieldStatus(const TemplateBox& field, const CheckTemplate& layout) {
  return Printed("Right: %.2f\", Down: %.2f\", Width: %.2f\"",
                 Inches(static_cast<long long>(field.left) + layout.offsetRight),
                 Inches(static_cast<long long>(field.top) + layout.offsetDown),
                 Inches(static_cast<long long>(field.right) - field.left));
}

std::int32_t OffsetFromText(std::string_view text) {
  const double inches = std::clamp(LeadingNumber(text), -kOffsetInchLimit, kOffsetInchLimit);
  return static_cast<std::int32_t>(std::lround(inches * kTwipsPerInch));
}

std::string OffsetText(std::int32_t twips) { return Printed("%.2f\"", Inches(twips)); }

std::string CalibrationTitle(std::string_view name, bool modified) {
  return "Calibrate Check - [" + std::string(name) + (modified ? "*" : "") + "]";
}

}  // namespace kexa
