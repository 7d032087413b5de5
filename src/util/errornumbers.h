#pragma once

// Every error number the program raises itself, in one place. The numbers
// follow the run-time errors the scorer's help file and old logs know.
namespace ErrorNumber {
constexpr int InvalidArgument = 5;
constexpr int Overflow = 6;
constexpr int OutOfMemory = 7;
constexpr int OutOfRange = 9;
constexpr int DivisionByZero = 11;
constexpr int TypeMismatch = 13;
constexpr int InternalError = 51;
constexpr int FileNotFound = 53;
constexpr int InputPastEnd = 62;
constexpr int FileAccess = 75;
// An owner reference used after it was dropped, or a surface not set.
constexpr int ObjectNotSet = 91;
constexpr int BadFileFormat = 321;
// A surface (printer or picture) that cannot start drawing.
constexpr int PrinterError = 482;
} // namespace ErrorNumber
