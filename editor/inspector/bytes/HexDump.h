// Bytes as lines of hexadecimal pairs, and back:
//
//     00 01 02 03 04 05 06 07-08 09 0A 0B 0C 0D 0E 0F
#pragma once

#include <string>
#include <string_view>

#include "platform/win/Bytes.h"

// A byte takes two digits and a separator.
constexpr int kDumpColumnsPerByte = 3;

bool IsHexDigit(char character);
bool IsDumpSeparator(char character);

std::string FormatHexDump(win::ByteView bytes);

// A lone digit is a byte's low nibble, and a character that is no digit counts as 0; but a last byte of 0 that
// begins with such a character is dropped.
win::Bytes ParseHexBytes(std::string_view dump);
// The same bytes as pairs of digits without separators, which is how the database reads them from a text.
std::string ParseHexDump(std::string_view dump);

struct EditedDump {
    std::string text;
    size_t caret = 0;
};

// Brings a dump back into shape after an edit that entered the characters from `editStart` to the caret. The digits
// close up into pairs. If anything but digits and separators was entered, all that was entered turns into its codes.
EditedDump RestoreDumpLayout(const EditedDump& edited, size_t editStart);
