#pragma once
// A loosely typed value: empty, a number, a Boolean or a text. Arithmetic
// treats empty as 0, as the calculations expect of a value never assigned.
#include <QString>
#include <variant>

class Variant {
public:
    Variant() = default;
    Variant(double d) : v_(d) {}
    Variant(float f) : v_(static_cast<double>(f)), single_(true) {}
    Variant(int i) : v_(static_cast<double>(i)) {}
    Variant(bool b) : v_(b) {}
    Variant(const QString& s) : v_(s) {}
    Variant(const char* s) : v_(QString::fromUtf8(s)) {}

    bool isEmpty() const { return std::holds_alternative<std::monostate>(v_); }
    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isBool() const { return std::holds_alternative<bool>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }

    // Numeric value: empty 0, True -1 and False 0 (as the old runtime counted),
    // a numeric text by its value ("$1,234" is 1234), any other text by its
    // leading number ("12abc" is 12) where the old runtime would have failed.
    double toDouble() const;
    // Text as the old runtime converted: a number in its shortest form (15
    // significant digits, 7 for a single; "1E+20"), "True"/"False", empty "".
    QString toText() const;
    bool toBool() const;

    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, double, bool, QString> v_;
    bool single_ = false; // held a single-precision amount: shown with 7 digits
};
