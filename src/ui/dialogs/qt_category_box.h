#pragma once

#include <QObject>

class QComboBox;

namespace kexa {

class CategoryBox;

// The category box and its subcategory box on screen: shows the box's state and hands
// the person's choices and typing to it. `edited` follows every such change.
class QtCategoryBox final : public QObject {
  Q_OBJECT

 public:
  QtCategoryBox(CategoryBox& box, QWidget* parent);

  QComboBox* CategoryCombo() const { return category_; }
  QComboBox* SubcategoryCombo() const { return subcategory_; }

  // Takes both boxes' texts and selections into the state, or shows the state.
  void Read();
  void Show();

 signals:
  void edited(bool subcategory);

 private:
  void CategoryChanged(bool selection);
  void SubcategoryChanged();

  CategoryBox& box_;
  QComboBox* category_;
  QComboBox* subcategory_;
};

}  // namespace kexa
