#pragma once

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/command_target.h"
#include "app/memory_profile_store.h"
#include "support/test_application.h"
#include "support/test_services.h"
#include "ui/grid_table_view.h"
#include "ui/main_frame.h"
#include "view/grid_event_log.h"
#include "view/grid_model.h"

namespace kexa {

// Stands for the application object: handles the commands it is given, the disabled
// ones among them refused, and writes down the number of each command it runs.
class ApplicationDouble : public CommandTarget {
 public:
  std::set<CommandId> handled{CommandId::FileNew, CommandId::FileOpen,
                              CommandId::HighlightEntireRow};
  std::set<CommandId> disabled;
  std::set<CommandId> checked;
  std::vector<int> runs;

  bool HandlesCommand(CommandId command) const override { return handled.count(command) != 0; }
  bool IsCommandEnabled(CommandId command) override { return disabled.count(command) == 0; }
  bool IsCommandChecked(CommandId command) override { return checked.count(command) != 0; }
  void RunCommand(CommandId command) override { runs.push_back(static_cast<int>(command)); }
};

// A main frame on recording services, with an account-like window holding a grid that
// can be opened in it.
class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    TestApplication();
    grid.SetCols(2);
    grid.AddItem("+1.00\tGrocer");
    grid.AddItem("-2.00\tLandlord");
    grid.SetListener(&gridEvents);
    test.services.SetTrace(&test.transcript);
    frame = std::make_unique<CMainFrame>(test.services, application, profile);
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
  ApplicationDouble application;
  MemoryProfileStore profile;
  GridModel grid;
  GridEventLog gridEvents;
  std::unique_ptr<CMainFrame> frame;
};

}  // namespace kexa
