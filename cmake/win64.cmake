set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VARO_GCC_RUNTIME libgcc_s_seh-1.dll)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
