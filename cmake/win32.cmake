set(CMAKE_SYSTEM_PROCESSOR i686)
set(VARO_GCC_RUNTIME libgcc_s_dw2-1.dll)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
