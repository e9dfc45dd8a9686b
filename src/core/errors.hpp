#pragma once
// Errors raised by the core. Each carries the Message to show; the screens
// catch every CoreError in one place and show its text in an error box; the
// handler that raised it stops there and what it did before stays done.
#include <stdexcept>
#include <string>

#include "messages.hpp"

namespace kardo {

class CoreError : public std::runtime_error {
public:
    explicit CoreError(Message message) : std::runtime_error(technicalText(message)), message_(std::move(message)) {}

    const Message& message() const { return message_; }

private:
    Message message_;
};

// A result too large for the 6-byte real.
class OverflowError : public CoreError {
public:
    using CoreError::CoreError;
};

// A floating-point division by zero in a calculation.
class DivisionByZeroError : public CoreError {
public:
    using CoreError::CoreError;
};

// A calculation that cannot be carried out (sums out of range, invalid input).
class CalculationError : public CoreError {
public:
    using CoreError::CoreError;
};

// File input and output.
class IoError : public CoreError {
public:
    using CoreError::CoreError;
};

// An index outside an array addressed from 1.
class IndexError : public CoreError {
public:
    using CoreError::CoreError;
};

// A field of the store holding what no file may contain (a control
// character, which would split its line). Entry and the project-file reader
// keep such characters out, so the writers meet one only through an
// internal fault; they refuse it and write nothing.
class FieldError : public CoreError {
public:
    using CoreError::CoreError;
};

}  // namespace kardo
