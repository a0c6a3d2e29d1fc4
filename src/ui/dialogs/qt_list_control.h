#pragma once

class QComboBox;
class QListWidget;
class QWidget;

namespace kexa {

class ListControl;

// A combo box made for the entry dialogs: editable, adding nothing by itself, completing
// nothing while the person types.
QComboBox* NewDropDownBox(QWidget* parent);

// Shows the list state in the widget, touching only what differs, without signals.
void ShowList(const ListControl& list, QComboBox& box);
void ShowList(const ListControl& list, QListWidget& box);
// Takes what the person typed and chose in the combo box into the list state.
void ReadList(const QComboBox& box, ListControl& list);

}  // namespace kexa
