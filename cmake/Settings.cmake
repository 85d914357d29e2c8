# Each setting is a CMake option, and a constant of the generated header "BuildSettings.h".
set(settings "")
macro(quorvi_setting option constant default purpose)
    set(${option} "${default}" CACHE STRING "${purpose}")
    string(APPEND settings "/// ${purpose}\ninline constexpr const char* ${constant} = R\"setting(${${option}})setting\";\n")
endmacro()

include(${CMAKE_SOURCE_DIR}/settings.cmake)
string(MD5 digest "${settings}")
string(APPEND settings "/// Changes with any setting, so that content is compiled anew.\ninline constexpr const char* kDigest = \"${digest}\";\n")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY
     CONTENT "#pragma once\n\nnamespace BuildSettings {\n@settings@}\n")
