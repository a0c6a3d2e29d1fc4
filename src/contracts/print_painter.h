#pragma once

#include <string_view>

#include "contracts/register_font.h"

namespace kexa {

// A rectangle in device units.
struct DeviceBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  friend bool operator==(const DeviceBox&, const DeviceBox&) = default;
};

enum class TextAlign { Left, Center, Right };

// What a print layout knows of the printer: its resolution, the physical page and where
// the printable area starts on it, all in device units.
struct PrintDevice {
  int dpiX = 0;
  int dpiY = 0;
  int pageWidth = 0;
  int pageHeight = 0;
  int offsetX = 0;
  int offsetY = 0;
};

// Draws on a printed page. Coordinates start at the top-left corner of the printable
// area.
class PrintPainter {
 public:
  virtual ~PrintPainter() = default;
  // Makes the font current (its height in device units, below zero a character height);
  // false when it cannot be made, and the current font stays.
  virtual bool SelectFont(const RegisterFont& font) = 0;
  // The total height of a line in the current font.
  virtual int FontHeight() const = 0;
  virtual int TextWidth(std::string_view text) const = 0;
  // One line of text in the box, clipped to it.
  virtual void DrawText(std::string_view text, const DeviceBox& box, TextAlign align) = 0;
  // A solid black line of the given pen width.
  virtual void DrawLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
};

// The three steps a print job's pages are made in, after its dialog.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // Before the first page; the number of pages.
  virtual int Begin(PrintPainter& painter, const PrintDevice& device) = 0;
  // Page from 1.
  virtual void PrintPage(PrintPainter& painter, int page) = 0;
  virtual void End() = 0;
};

}  // namespace kexa
