#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QString>
#include <QStringList>

namespace kexa {

// QAbstractItemModelTester on a model for as long as it lives; each problem the tester
// reports fails the test.
class CheckedModel {
 public:
  explicit CheckedModel(QAbstractItemModel& model) {
    problems_.clear();
    previous_ = qInstallMessageHandler(&CheckedModel::Collect);
    tester_ = new QAbstractItemModelTester(
        &model, QAbstractItemModelTester::FailureReportingMode::Warning, &model);
  }
  ~CheckedModel() {
    delete tester_;
    qInstallMessageHandler(previous_);
    for (const QString& problem : problems_) ADD_FAILURE() << problem.toStdString();
  }
  CheckedModel(const CheckedModel&) = delete;
  CheckedModel& operator=(const CheckedModel&) = delete;

 private:
  static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtDebugMsg && QLatin1String(context.category) == QLatin1String("qt.modeltest")) {
      problems_ << text;
    }
  }

  static inline QStringList problems_;
  QtMessageHandler previous_;
  QAbstractItemModelTester* tester_;
};

}  // namespace kexa
