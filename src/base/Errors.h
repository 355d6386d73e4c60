#pragma once
// Typed errors of the core. A handler that meets one of these stops what it was
// doing; the ui shows the text in a message box and the window goes on.

#include <stdexcept>
#include <string>

namespace tavro {

/// Base of every error the core raises on purpose.
class TavroError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value outside what the code allows: a hole outside 1..7, a number that
/// does not fit an integer, an index outside an array.
class RangeError : public TavroError {
public:
    using TavroError::TavroError;
};

/// A mistake in how the program is put together (an event wired twice).
class LogicError : public TavroError {
public:
    using TavroError::TavroError;
};

/// A project file could not be read or written.
class FileError : public TavroError {
public:
    using TavroError::TavroError;
};

} // namespace tavro
