#pragma once
// The few failures that travel as exceptions: caller errors (a null or out-of-range argument) and
// decode errors of input read from a file or the network. Game rules never throw; the edge that
// reads outside input (network pump, data loader, save reader, request loop) catches these, logs
// and drops the input.

#include <stdexcept>
#include <string>

namespace engine {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A caller passed a value the operation does not accept.
class ArgumentError : public Error {
public:
    using Error::Error;
};

class ArgumentNullError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

// A dynamic value could not be converted to the type asked for (see Value::As).
class InvalidCastError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

// An operation was called in a state that does not allow it.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

// Input bytes or text could not be decoded: truncated, oversized or malformed.
class DecodeError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
