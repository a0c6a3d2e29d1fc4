#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <string>

namespace kexa {

// The text of a PDF file as pdftotext lays it out.
inline std::string PdfText(const std::string& file) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QString::fromStdString(file), QStringLiteral("-")});
  EXPECT_TRUE(process.waitForFinished(20000)) << "pdftotext did not finish";
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput().toStdString();
}

}  // namespace kexa
