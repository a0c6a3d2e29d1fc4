#include "sona/self_voicing_hook.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "sona/sona_api.h"
#include "support/test_application.h"

namespace kexa {
namespace {

// A transaction-like dialog with one control of each kind, and a register grid that speaks
// for itself.
class SelfVoicingHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    dialog_ = std::make_unique<QDialog>();
    dialog_->setWindowTitle("Transaction");
    auto* form = new QFormLayout(dialog_.get());
    amount_ = AddRow(form, "&Amount:", new QLineEdit("12.50"));
    payee_ = AddRow(form, "&Pay to:", new QComboBox);
    payee_->setEditable(true);
    payee_->addItems({"Grocer", "Landlord"});
    kind_ = AddRow(form, "&Kind:", new QComboBox);
    kind_->addItems({"Check", "Deposit"});
    copies_ = AddRow(form, "&Copies:", new QSpinBox);
    copies_->setValue(2);
    sounds_ = new QCheckBox("Use &sounds");
    sounds_->setChecked(true);
    form->addRow(sounds_);
    secret_ = AddRow(form, "Pass&word:", new QLineEdit);
    secret_->setEchoMode(QLineEdit::Password);
    list_ = AddRow(form, "&Items:", new QListWidget);
    list_->addItems({"Bread", "Milk"});
    list_->setCurrentRow(0);
    grid_ = new QTableView;
    grid_->setModel(new QStandardItemModel(3, 3, grid_));
    grid_->setProperty(kSonaSelfVoicedProperty, true);
    form->addRow(grid_);
    auto* reconciling = new QGroupBox("&Reconciling");
    auto* choices = new QVBoxLayout(reconciling);
    on_ = new QRadioButton("&On");
    off_ = new QRadioButton("O&ff");
    choices->addWidget(on_);
    choices->addWidget(off_);
    on_->setChecked(true);
    form->addRow(reconciling);
    ok_ = new QPushButton("OK");
    form->addRow(ok_);
  }

  template <typename Widget>
  Widget* AddRow(QFormLayout* form, const QString& label, Widget* widget) {
    auto* text = new QLabel(label);
    text->setBuddy(widget);
    form->addRow(text, widget);
    return widget;
  }

  void StartHook() {
    hook_ = std::make_unique<SelfVoicingHook>([this](const QString& text) { spoken_ << text; });
  }

  void ShowDialog() {
    dialog_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
    dialog_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
  }

  // What was said since the last call; on a window system, after its events have come.
  QStringList Spoken() {
    if (QGuiApplication::platformName() == "xcb") {
      QTest::qWait(150);
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return std::exchange(spoken_, {});
  }

  QStringList Focus(QWidget* widget) {
    widget->setFocus(Qt::TabFocusReason);
    return Spoken();
  }

  QStringList Keys(QWidget* widget, const std::vector<Qt::Key>& keys) {
    QStringList spoken;
    for (const Qt::Key key : keys) {
      QTest::keyClick(widget, key);
      spoken << Spoken();
    }
    return spoken;
  }

  std::unique_ptr<QDialog> dialog_;
  QLineEdit* amount_;
  QComboBox* payee_;
  QComboBox* kind_;
  QSpinBox* copies_;
  QCheckBox* sounds_;
  QLineEdit* secret_;
  QListWidget* list_;
  QTableView* grid_;
  QRadioButton* on_;
  QRadioButton* off_;
  QPushButton* ok_;
  std::unique_ptr<SelfVoicingHook> hook_;
  QStringList spoken_;
};

TEST_F(SelfVoicingHookTest, OpeningDialogSaysItsTitleAndTheFocusedControlAsOneText) {
  StartHook();
  ShowDialog();
  EXPECT_EQ(Spoken(), QStringList{"Transaction dialog. Amount: edit 12.50"});
}

TEST_F(SelfVoicingHookTest, FocusMovingSaysLabelKindAndValue) {
  StartHook();
  ShowDialog();
  Spoken();
  const std::pair<QWidget*, QString> moves[] = {
      {payee_, "Pay to: combo box Grocer"},       // the editable combo box, not its inner edit
      {kind_, "Kind: combo box Check"},           //
      {copies_, "Copies: spin box 2"},            // the spin box, not its inner edit
      {sounds_, "Use sounds check box checked"},  //
      {list_, "Items: list Bread"},               //
      {ok_, "OK button"},                         //
      {amount_, "Amount: edit 12.50"},            //
  };
  for (const auto& [widget, expected] : moves) {
    EXPECT_EQ(Focus(widget), QStringList{expected});
  }
  ok_->setEnabled(false);
  EXPECT_EQ(Focus(sounds_), QStringList{"Use sounds check box checked"});
}

// The question of a group of radio buttons comes first as the focus enters it, once.
TEST_F(SelfVoicingHookTest, AGroupsTitleIsSaidAsTheFocusEntersIt) {
  StartHook();
  ShowDialog();
  Spoken();
  const std::pair<QWidget*, QStringList> moves[] = {
      {on_, {"Reconciling group. On radio button checked"}},
      {off_, {"Off radio button not checked"}},
      {ok_, {"OK button"}},
      {off_, {"Reconciling group. Off radio button not checked"}},
      {grid_, {}},  // the grid speaks for itself
      {on_, {"Reconciling group. On radio button checked"}},
  };
  for (const auto& [widget, expected] : moves) {
    EXPECT_EQ(Focus(widget), expected);
  }
}

TEST_F(SelfVoicingHookTest, ValuesChangedFromTheKeyboardAreSaid) {
  StartHook();
  ShowDialog();
  Focus(sounds_);
  EXPECT_EQ(Keys(sounds_, {Qt::Key_Space}), QStringList{"not checked"});
  Focus(copies_);
  EXPECT_EQ(Keys(copies_, {Qt::Key_Up, Qt::Key_Up}), (QStringList{"3", "4"}));
  Focus(kind_);
  EXPECT_EQ(Keys(kind_, {Qt::Key_Down}), QStringList{"Deposit"});
  Focus(list_);
  EXPECT_EQ(Keys(list_, {Qt::Key_Down, Qt::Key_Left}), QStringList{"Milk"});
}

// Qt's mnemonic moves the focus and clicks a while later: the button is said as the click
// leaves it, once.
TEST_F(SelfVoicingHookTest, AButtonChosenByItsMnemonicIsSaidWithItsNewState) {
  StartHook();
  ShowDialog();
  Focus(amount_);
  QTest::keyClick(amount_, Qt::Key_F, Qt::AltModifier);
  QTest::qWait(400);
  EXPECT_EQ(Spoken(), QStringList{"Reconciling group. Off radio button checked"});
  QTest::keyClick(off_, Qt::Key_S, Qt::AltModifier);
  QTest::qWait(400);
  EXPECT_EQ(Spoken(), QStringList{"Use sounds check box not checked"});
  QTest::keyClick(sounds_, Qt::Key_S, Qt::AltModifier);
  QTest::qWait(400);
  EXPECT_EQ(Spoken(), QStringList{"checked"});
}

// A shortcut's key reaches no widget as a key press, yet what it changed is said.
TEST_F(SelfVoicingHookTest, AValueChangedByAShortcutIsSaid) {
  auto* deleteEntry = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), dialog_.get());
  QObject::connect(deleteEntry, &QShortcut::activated, payee_,
                   [this] { payee_->setEditText("Landlord"); });
  StartHook();
  ShowDialog();
  Focus(payee_);
  QTest::keyClick(payee_->lineEdit(), Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Spoken(), QStringList{"Landlord"});
}

// A window system may bring the focused control a second focus event (X11 does so for a
// message box's default button): it is not said again, which would cut off the first.
TEST_F(SelfVoicingHookTest, AControlIsSaidOnceForAsLongAsItKeepsTheFocus) {
  StartHook();
  ShowDialog();
  Focus(ok_);
  QFocusEvent again(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QApplication::sendEvent(ok_, &again);
  EXPECT_EQ(Spoken(), QStringList{});
  Focus(amount_);
  EXPECT_EQ(Focus(ok_), QStringList{"OK button"});
}

TEST_F(SelfVoicingHookTest, TypedAndDeletedTextIsSaid) {
  StartHook();
  ShowDialog();
  amount_->clear();
  Focus(amount_);
  EXPECT_EQ(Keys(amount_, {Qt::Key_4, Qt::Key_2, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Left,
                           Qt::Key_Backspace}),
            (QStringList{"4", "2", "space", "space", "4"}));
  EXPECT_EQ(amount_->text(), "2");

  Focus(payee_);
  payee_->lineEdit()->selectAll();
  EXPECT_EQ(Keys(payee_->lineEdit(), {Qt::Key_R}), QStringList{"r"});

  // Typed over a selection that begins with the same character; punctuation by its name.
  amount_->setText("1250.00");
  Focus(amount_);
  amount_->selectAll();
  EXPECT_EQ(Keys(amount_, {Qt::Key_1, Qt::Key_Period, Qt::Key_Comma, Qt::Key_Backspace}),
            (QStringList{"1", "dot", "comma", "comma"}));
  EXPECT_EQ(amount_->text(), "1.");

  Focus(secret_);
  EXPECT_EQ(Keys(secret_, {Qt::Key_S, Qt::Key_E, Qt::Key_Backspace}), QStringList{});
}

TEST_F(SelfVoicingHookTest, StaysSilentInsideAGridThatSpeaksForItself) {
  StartHook();
  ShowDialog();
  Spoken();
  EXPECT_EQ(Focus(grid_), QStringList{});
  grid_->setCurrentIndex(grid_->model()->index(1, 1));
  EXPECT_EQ(Keys(grid_, {Qt::Key_Down, Qt::Key_Right}), QStringList{});
  EXPECT_EQ(Focus(ok_), QStringList{"OK button"});
}

// Opened over a dialog, as the program's messages are; on X11 its default button gets
// the focus twice.
TEST_F(SelfVoicingHookTest, MessageBoxSaysTitleTextAndButton) {
  StartHook();
  ShowDialog();
  Spoken();
  QStringList spoken;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    QTest::qWait(300);
    spoken = Spoken();
    box->accept();
  });
  QMessageBox::warning(dialog_.get(), "Kexa", "Payer/payee cannot be blank.");
  EXPECT_EQ(spoken, QStringList{"Kexa. Payer/payee cannot be blank. OK button"});
}

// A question in a dialog of its own (Replace File): its title, its text, then its button.
TEST_F(SelfVoicingHookTest, ADialogsDescriptionIsSaidAfterItsTitle) {
  StartHook();
  QDialog question;
  question.setWindowTitle("Replace File");
  question.setAccessibleDescription(
      "The file 'march.qif' already exists. Do you want to replace this file?");
  auto* yes = new QPushButton("&Yes", &question);
  (new QVBoxLayout(&question))->addWidget(yes);
  yes->setDefault(true);
  question.show();
  question.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&question));
  EXPECT_EQ(Spoken(), QStringList{"Replace File dialog. The file 'march.qif' already exists. Do "
                                  "you want to replace this file? Yes button"});
}

TEST_F(SelfVoicingHookTest, DialogWithoutFocusableControlsIsAnnouncedAlone) {
  StartHook();
  QDialog notice;
  notice.setWindowTitle("Backup");
  auto* layout = new QFormLayout(&notice);
  layout->addRow(new QLabel("Copying files"));
  notice.show();
  notice.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&notice));
  QTest::qWait(200);
  EXPECT_EQ(Spoken(), QStringList{"Backup dialog"});
}

TEST_F(SelfVoicingHookTest, MenuItemsAreSaidAsTheyAreMovedOnto) {
  QMenu menu("&File");
  menu.addAction("&Save\tCtrl+S");
  menu.addSeparator();
  QAction* voice = menu.addAction("Voice &on");
  voice->setCheckable(true);
  voice->setChecked(true);
  menu.addMenu("&Recent Files");
  menu.addAction("Fish && &Chips");
  StartHook();
  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  QStringList spoken;
  for (QAction* action : menu.actions()) {
    menu.setActiveAction(action);
    spoken << Spoken();
  }
  EXPECT_EQ(spoken, (QStringList{"Save Ctrl+S", "Voice on checked", "Recent Files submenu",
                                 "Fish & Chips"}));
}

// An item of a submenu is said once, not again for the menu it was opened from.
TEST_F(SelfVoicingHookTest, SubmenuItemsAreSaidOnce) {
  QMenu menu("&File");
  QMenu* import = menu.addMenu("&Import");
  import->addAction("&QIF File...");
  import->addAction("&CSV File...");
  StartHook();
  menu.popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
  menu.setActiveAction(import->menuAction());
  QStringList spoken = Spoken();
  QTest::keyClick(&menu, Qt::Key_Right);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(import));
  spoken << Spoken();
  QTest::keyClick(import, Qt::Key_Down);
  spoken << Spoken();
  EXPECT_EQ(spoken, (QStringList{"Import submenu", "QIF File...", "CSV File..."}));
}

// A menu of the bar, opened and closed from the keyboard: each item once, as it is moved
// onto; the bar's title again once the menu is closed and the bar still has the keys,
// then the control the focus goes back to.
TEST_F(SelfVoicingHookTest, MenuBarItemsAreSaidOnceFromTheKeyboard) {
  QMainWindow window;
  QMenu* options = window.menuBar()->addMenu("&Options");
  options->addAction("&Adjust Voice...");
  options->addAction("Self Voicing &Off");
  QMenu* sounds = options->addMenu("&Sounds");
  QAction* quiet = sounds->addAction("&Quiet");
  window.setCentralWidget(new QLineEdit);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  StartHook();
  Spoken();
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
  QStringList spoken = Spoken();
  QTest::keyClick(options, Qt::Key_Down);
  spoken << Spoken();
  QTest::keyClick(options, Qt::Key_Escape);
  spoken << Spoken();
  QTest::keyClick(window.menuBar(), Qt::Key_Escape);
  spoken << Spoken();
  EXPECT_EQ(spoken, (QStringList{"Options submenu. Adjust Voice...", "Self Voicing Off",
                                 "Options submenu", "edit"}));

  // An item chosen in a submenu closes the menus and runs its command, a dialog here: the
  // bar's title is not said again.
  QDialog command;
  command.setWindowTitle("Quiet");
  QObject::connect(quiet, &QAction::triggered, &command, [&] {
    QTimer::singleShot(300, &command, &QDialog::reject);
    command.exec();
  });
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
  QTest::keyClick(options, Qt::Key_S);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sounds));
  Spoken();
  QTest::keyClick(sounds, Qt::Key_Return);
  spoken = Spoken();
  EXPECT_FALSE(spoken.contains("Options submenu")) << spoken.join(" | ").toStdString();
}

// A manual in a read-only browser: a line at a time as the cursor moves, a link as Tab
// selects it; never the whole text at once.
TEST_F(SelfVoicingHookTest, AReadOnlyDocumentIsSaidALineAtATime) {
  QWidget window;
  auto* manual = new QTextBrowser;
  (new QVBoxLayout(&window))->addWidget(manual);
  manual->setAccessibleName("Manual");
  manual->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  manual->setHtml(
      "<p>Starting the register</p><p>Keys of the register</p>"
      "<p>See <a href='keys.html'>the list of keys</a>.</p>");
  window.resize(400, 300);
  StartHook();
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QStringList spoken = Spoken();
  spoken << Keys(manual, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Tab});
  EXPECT_EQ(spoken, (QStringList{"Manual text Starting the register", "Keys of the register",
                                 "See the list of keys.", "the list of keys"}));
}

// A report in a read-only plain text: its name and first line, then a line at a time.
TEST_F(SelfVoicingHookTest, AReadOnlyPlainTextIsSaidALineAtATime) {
  QDialog results;
  results.setWindowTitle("Category Summary");
  auto* report = new QPlainTextEdit;
  (new QVBoxLayout(&results))->addWidget(report);
  report->setReadOnly(true);
  report->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
  report->setAccessibleName("Category Summary");
  report->setPlainText("Food\t12.00\n\nRent\t500.00");
  StartHook();
  results.show();
  results.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&results));
  QStringList spoken = Spoken();
  spoken << Keys(report, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
  EXPECT_EQ(spoken, (QStringList{"Category Summary dialog. Category Summary text Food\t12.00",
                                 "blank", "Rent\t500.00", "blank"}));
}

// A sheet of pages: the tab moved onto, and the page as the focus comes into it.
TEST_F(SelfVoicingHookTest, TabsAreSaidAsTheyAreChosenAndEntered) {
  QDialog sheet;
  sheet.setWindowTitle("Settings");
  auto* tabs = new QTabWidget(&sheet);
  (new QVBoxLayout(&sheet))->addWidget(tabs);
  for (const auto& [check, tab] :
       {std::pair{"Use &sounds", "&General"}, {"Say &headings", "S&peech"}}) {
    auto* page = new QWidget;
    (new QVBoxLayout(page))->addWidget(new QCheckBox(check));
    tabs->addTab(page, tab);
  }
  StartHook();
  sheet.show();
  sheet.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
  ASSERT_EQ(QApplication::focusWidget(), tabs->tabBar());
  QStringList spoken = Spoken();
  spoken << Keys(tabs->tabBar(), {Qt::Key_Right, Qt::Key_Tab});
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  spoken << Spoken();
  EXPECT_EQ(spoken, (QStringList{"Settings dialog. General tab", "Speech tab",
                                 "Say headings check box not checked",
                                 "General tab. Use sounds check box not checked"}));
}

TEST_F(SelfVoicingHookTest, SaysNothingOnceStopped) {
  StartHook();
  ShowDialog();
  Spoken();
  hook_.reset();
  EXPECT_EQ(Focus(ok_), QStringList{});
  EXPECT_EQ(Keys(amount_, {Qt::Key_5}), QStringList{});
}

}  // namespace
}  // namespace kexa
