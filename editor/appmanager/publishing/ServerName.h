// Which computer serves a file: the one that shares its drive, or this one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing when that cannot be told.
std::optional<std::string> ServerOfFile(const std::string& path);

// The server of "\\server\share\file", completed with the domain (".example.com") unless it has one.
std::string ServerOfUniversalName(std::string_view universalName, std::string_view domain);
