#pragma once

namespace kexa {

class AppServices;
class Calendar;
class FontMetrics;
class Ui;
struct Settings;

// What a register view works with. The settings give the column layout, the widths, the
// font and the heading and highlight modes; the view changes the widths.
struct ViewContext {
  AppServices& services;
  Ui& ui;
  const Calendar& calendar;
  Settings& settings;
  const FontMetrics& metrics;
};

}  // namespace kexa
