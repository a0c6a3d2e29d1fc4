#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Readable QString and QStringList values in GoogleTest's messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{';
  for (const QString& text : texts) {
    *out << (&text == &texts.front() ? " " : ", ");
    PrintTo(text, out);
  }
  *out << " }";
}
