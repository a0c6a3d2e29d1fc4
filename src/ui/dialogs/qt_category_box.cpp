#include "ui/dialogs/qt_category_box.h"

#include <QComboBox>

#include "dialogs/category_box.h"
#include "ui/dialogs/qt_list_control.h"

namespace kexa {

QtCategoryBox::QtCategoryBox(CategoryBox& box, QWidget* parent)
    : QObject(parent),
      box_(box),
      category_(NewDropDownBox(parent)),
      subcategory_(NewDropDownBox(parent)) {
  connect(category_, &QComboBox::currentIndexChanged, this, [this] { CategoryChanged(true); });
  connect(category_, &QComboBox::editTextChanged, this, [this] { CategoryChanged(false); });
  connect(subcategory_, &QComboBox::currentIndexChanged, this, &QtCategoryBox::SubcategoryChanged);
  connect(subcategory_, &QComboBox::editTextChanged, this, &QtCategoryBox::SubcategoryChanged);
  Show();
}

void QtCategoryBox::Read() {
  ReadList(*category_, box_.Box());
  ReadList(*subcategory_, box_.SubcategoryBox());
}

void QtCategoryBox::Show() {
  ShowList(box_.Box(), *category_);
  ShowList(box_.SubcategoryBox(), *subcategory_);
}

void QtCategoryBox::CategoryChanged(bool selection) {
  Read();
  if (selection) {
    box_.CategorySelectionChanged();
  } else {
    box_.CategoryTextChanged();
  }
  Show();
  emit edited(false);
}

void QtCategoryBox::SubcategoryChanged() {
  ReadList(*subcategory_, box_.SubcategoryBox());
  emit edited(true);
}

}  // namespace kexa
