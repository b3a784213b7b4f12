#pragma once

#include <QLineEdit>

// A masked field for a date (DD/MM/YYYY) or a time (HH:MM). Screens work with the digits alone
// (DDMMYYYY, HHMM); positions not typed read as nothing.
class MaskedEdit : public QLineEdit {
    Q_OBJECT
public:
    enum class Kind { Date, Time };

    explicit MaskedEdit(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return kind_; }
    QString digits() const;
    void setDigits(const QString& digits);
    bool isBlank() const { return digits().isEmpty(); }

private:
    Kind kind_;
};
