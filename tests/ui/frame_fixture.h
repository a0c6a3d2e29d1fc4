#pragma once

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "app/memory_profile_store.h"
#include "contracts/settings.h"
#include "support/command_target_double.h"
#include "support/test_application.h"
#include "support/test_services.h"
#include "ui/grid/grid_table_view.h"
#include "ui/shell/account_area.h"
#include "ui/shell/main_frame.h"
#include "view/grid_event_log.h"
#include "view/grid_model.h"

namespace kexa {

// A main frame on recording services, with an account-like window holding a grid that
// can be opened in it.
class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    TestApplication();
    application.handled = {CommandId::FileNew, CommandId::FileOpen, CommandId::HighlightEntireRow};
    grid.SetCols(2);
    grid.AddItem("+1.00\tGrocer");
    grid.AddItem("-2.00\tLandlord");
    grid.SetListener(&gridEvents);
    test.services.SetTrace(&test.transcript);
    frame = std::make_unique<CMainFrame>(test.services, application, profile, settings);
    frame->resize(640, 480);
    frame->show();
  }

  // The grid in a window of the MDI area, with the focus.
  GridTableView& OpenGridWindow() {
    auto* view = new GridTableView(grid, "Register");
    QMdiSubWindow* window = frame->MdiArea().addSubWindow(view);
    window->show();
    frame->MdiArea().setActiveSubWindow(window);
    view->setFocus();
    QCoreApplication::processEvents();
    return *view;
  }

  TestServices test;
  CommandTargetDouble application;  // the application object
  MemoryProfileStore profile;
  Settings settings;
  GridModel grid;
  GridEventLog gridEvents;
  std::unique_ptr<CMainFrame> frame;
};

}  // namespace kexa
