#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/print_painter.h"
#include "printing/check_template.h"

namespace kexa {

// Where a check field's edit box goes in the calibration dialog, in pixels.
struct FieldPlace {
  int x = 0;
  int y = 0;
  int width = 0;

  friend bool operator==(const FieldPlace&, const FieldPlace&) = default;
};

// The check picture of the calibration dialog: two thirds of its size across, full size
// down, on a screen of twipsPerPixel.
class CalibrationScale {
 public:
  explicit CalibrationScale(double twipsPerPixel) : t_(twipsPerPixel) {}

  // The edit box of a field whose frame is edgeWidth by edgeHeight.
  FieldPlace Place(const TemplateBox& box, int edgeWidth, int edgeHeight) const;
  // The field of an edit box's inner area.
  TemplateBox Read(const DeviceBox& inner) const;
  // How far a key moves or sizes a field: 90 twips across.
  int KeyboardStep() const;

 private:
  double t_;
};

// The keyboard's moves and sizes of the focused field.
enum class FieldStep { Up, Down, Left, Right, Narrow, Widen };

// The field's box after a step; none when the step would take it out of the client area.
std::optional<DeviceBox> StepField(const DeviceBox& field, FieldStep step, int s, int clientWidth,
                                   int clientHeight);
// The box moved back inside the client area, its size kept.
DeviceBox KeepInside(const DeviceBox& field, int clientWidth, int clientHeight);

// "Right: 1.00", Down: 0.50", Width: 2.25"" for a field with the template's offsets.
std::string FieldStatus(const TemplateBox& field, const CheckTemplate& layout);
// An offset typed in inches, as the C library reads a number, kept within 20 inches.
std::int32_t OffsetFromText(std::string_view text);
// An offset as its edit field shows it: 1.50".
std::string OffsetText(std::int32_t twips);
// "Calibrate Check - [*Wallet*]" while modified.
std::string CalibrationTitle(std::string_view name, bool modified);

}  // namespace kexa
