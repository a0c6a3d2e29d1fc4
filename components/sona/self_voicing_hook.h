#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QAbstractButton;
class QAction;
class QLineEdit;
class QWidget;

namespace kexa {

// Speaks what a user must hear outside the register, for the whole program at once: the
// title of a dialog as it opens and a message box's text, the title of a group box as the
// focus comes into it, the label, kind and value of each control that takes the focus, a
// value changed from the keyboard, the text typed or deleted in an edit field, and the
// menu item moved onto. Each control is said once as it takes the focus, however many
// focus events the window system brings. Found by an application event
// filter and the widgets' accessible interfaces, so it needs no accessibility bus.
// Widgets marked with kSonaSelfVoicedProperty, and everything inside them, are left
// silent. What one event brings is said as one text.
class SelfVoicingHook : public QObject {
  Q_OBJECT

 public:
  using SpeakFunction = std::function<void(const QString&)>;

  explicit SelfVoicingHook(SpeakFunction speak);
  ~SelfVoicingHook() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static bool SpeaksForItself(const QWidget* widget);
  void OnFocusIn(QWidget* widget);
  void OnFocusOut(QWidget* widget);
  void AnnounceFocus(QWidget* target);
  void SayFocus(QWidget* target);
  void AnnounceAfterClick(QAbstractButton* button);
  void SayClickedButton();
  void SayGroupEntered(QWidget* target);
  void AnnounceWindow(QWidget* window);
  void SayWindowAlone();
  void WatchMenu(QWidget* menu);
  void WatchEdit(QLineEdit* edit);
  void OnMenuHovered(QAction* action);
  void WatchButton(QAbstractButton* button);
  void KeepEditText(const QString& text);
  void KeepEditSelection();
  void OnTextEdited(const QString& text);
  void QueueChangedValue();
  void SayChangedValue();
  void Say(const QString& text);
  void SpeakCollected();

  SpeakFunction speak_;
  QStringList collected_;
  QPointer<QWidget> window_;  // the window whose title was said last
  QString windowText_;        // its title, until said with the control that takes the focus
  QTimer windowAlone_;
  QPointer<QWidget> group_;  // the group box the focus is in
  QPointer<QWidget> focus_;  // the control said last, and its value then
  QString value_;
  bool focusHeld_ = false;              // focus_ has kept the focus since it was said
  bool changeQueued_ = false;           // a look at the value after the key is on its way
  QPointer<QWidget> announcing_;        // took the focus: said once the event is handled
  QPointer<QAbstractButton> clicking_;  // pressed as it took the focus: said once clicked
  QTimer clickLate_;
  QMetaObject::Connection clicked_;
  QMetaObject::Connection toggled_;
  QPointer<QLineEdit> edit_;  // the edit field with the focus, its text and the one before
  QString editText_;
  QString editTextBefore_;
  qsizetype selectionStart_ = -1;  // the edit's selection as the key came, if any
  qsizetype selectionLength_ = 0;
  QMetaObject::Connection editChanged_;
  QMetaObject::Connection editEdited_;
};

}  // namespace kexa
