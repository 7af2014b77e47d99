// The resources of the test frame.
#pragma once

#define IDR_TEST_FRAME 900
