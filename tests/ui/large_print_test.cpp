#include "ui/shell/large_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QMainWindow>
#include <QToolBar>

#include "contracts/register_font.h"
#include "support/test_application.h"
#include "ui/shell/qt_fonts.h"

namespace kexa {
namespace {

// The register's default face is not installed: the grid gets the desktop's font at
// no less than 12 points, and a font that is installed stays as chosen.
TEST(LargePrintTest, AFontNotInstalledGivesWayToTheDesktopsAtTwelvePointsOrMore) {
  TestApplication();
  const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  const QFont fallback = ReadableFont(QtRegisterFont(RegisterFont{}));
  EXPECT_EQ(fallback.family(), desktop.family());
  EXPECT_GE(fallback.pointSizeF(), kLeastReadablePoints);

  QFont large("No Such Face");
  large.setPointSizeF(26);
  EXPECT_EQ(ReadableFont(large).pointSizeF(), 26);

  QFont installed(QFontDatabase::families().constFirst());
  installed.setPointSizeF(9);
  EXPECT_EQ(ReadableFont(installed), installed);
}

TEST(LargePrintTest, TheProgramsTextAndToolbarFollowTheGridsSize) {
  TestApplication();
  const QFont before = QApplication::font();
  QMainWindow window;
  QToolBar* bar = window.addToolBar("Standard");
  bar->setIconSize(QSize(16, 15));
  QFont grid("Sans Serif");
  grid.setPointSizeF(20);
  ScaleProgramText(grid);
  EXPECT_EQ(QApplication::font().pointSizeF(), 20);
  EXPECT_GT(bar->iconSize().height(), 20);

  grid.setPointSizeF(1);
  ScaleProgramText(grid);
  EXPECT_EQ(QApplication::font().pointSizeF(),
            QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
  QApplication::setFont(before);
}

TEST(LargePrintTest, HighContrastIsLightOnBlackAndGivesTheDesktopsColoursBack) {
  TestApplication();
  const QPalette desktop = QApplication::palette();
  ShowColourScheme(true);
  const QPalette high = QApplication::palette();
  EXPECT_EQ(high.color(QPalette::Base), QColor(Qt::black));
  EXPECT_GT(high.color(QPalette::Text).lightness(), 200);
  EXPECT_EQ(high.color(QPalette::Highlight), QColor(Qt::yellow));
  EXPECT_TRUE(qApp->styleSheet().contains("QTableView::item:focus"));
  ShowColourScheme(false);
  EXPECT_EQ(QApplication::palette(), desktop);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

}  // namespace
}  // namespace kexa
