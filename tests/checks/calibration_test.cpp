#include "printing/calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "printing/check_template_names.h"

namespace kexa {
namespace {

TEST(CalibrationScaleTest, PlacesFieldsAtTwoThirdsAcrossAndFullSizeDown) {
  const CalibrationScale scale(15.0);  // 96 pixels per inch
  const TemplateBox amount = DefaultCheckTemplate().Field(CheckField::Amount);
  EXPECT_EQ(scale.Place(amount, 2, 2), (FieldPlace{273, 75, 71}));  // 275.3, 77, 67.4
  const TemplateBox read = scale.Read(DeviceBox{275, 77, 275 + 67, 77 + 19});
  EXPECT_EQ(read, (TemplateBox{6188, 1155, 6188 + 1508, 1155 + 285}));
  EXPECT_EQ(scale.KeyboardStep(), 4);
  EXPECT_EQ(CalibrationScale(1440.0).KeyboardStep(), 1);
  EXPECT_EQ(CalibrationScale(7.5).KeyboardStep(), 8);
}

TEST(CalibrationStepTest, MovesAndSizesOnlyWhileTheFieldStaysInside) {
  const DeviceBox field{10, 10, 110, 30};
  struct Case {
    FieldStep step;
    int s;
    std::optional<DeviceBox> result;
  };
  for (const Case c : {
           Case{FieldStep::Up, 4, DeviceBox{10, 6, 110, 26}},
           Case{FieldStep::Up, 10, std::nullopt},
           Case{FieldStep::Down, 4, DeviceBox{10, 14, 110, 34}},
           Case{FieldStep::Down, 70, std::nullopt},
           Case{FieldStep::Left, 9, DeviceBox{1, 10, 101, 30}},
           Case{FieldStep::Left, 10, std::nullopt},
           Case{FieldStep::Right, 4, DeviceBox{14, 10, 114, 30}},
           Case{FieldStep::Right, 90, std::nullopt},
           Case{FieldStep::Narrow, 4, DeviceBox{10, 10, 106, 30}},
           Case{FieldStep::Narrow, 100, std::nullopt},
           Case{FieldStep::Widen, 4, DeviceBox{10, 10, 114, 30}},
           Case{FieldStep::Widen, 90, std::nullopt},
       }) {
    EXPECT_EQ(StepField(field, c.step, c.s, 200, 100), c.result)
        << static_cast<int>(c.step) << " by " << c.s;
  }
  EXPECT_EQ(KeepInside(DeviceBox{-5, 90, 95, 110}, 200, 100), (DeviceBox{0, 80, 100, 100}));
}

TEST(CalibrationTextTest, StatusOffsetsAndTitle) {
  CheckTemplate layout;
  layout.offsetRight = 1440;
  layout.offsetDown = -720;
  EXPECT_EQ(FieldStatus(TemplateBox{720, 1440, 4320, 0}, layout),
            "Right: 1.50\", Down: 0.50\", Width: 2.50\"");
  struct Case {
    const char* text;
    std::int32_t twips;
  };
  for (const Case c : {Case{"25", 28800}, Case{"abc", 0}, Case{"-1.5\"", -2160}, Case{" .25", 360},
                       Case{"-99", -28800}, Case{"0.0004", 1}}) {
    EXPECT_EQ(OffsetFromText(c.text), c.twips) << c.text;
  }
  EXPECT_EQ(OffsetText(28800), "20.00\"");
  EXPECT_EQ(OffsetText(-2160), "-1.50\"");
  EXPECT_EQ(CalibrationTitle("*Wallet", true), "Calibrate Check - [*Wallet*]");
  EXPECT_EQ(CalibrationTitle("Home", false), "Calibrate Check - [Home]");
}

}  // namespace
}  // namespace kexa
