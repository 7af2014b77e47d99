// What nearly every test needs, compiled once.
#pragma once

#include <winsock2.h>

#include <gtest/gtest.h>

#include "cmake/Precompiled.h"
