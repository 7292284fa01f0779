# Included by the mutation tester's builds only (CMAKE_PROJECT_INCLUDE): the project's own
# libraries become shared, and programs are not relinked when one of them changes. A fault
# then costs one compile and one library link, not a relink (and a test listing) of every
# test program.
# Runs for every project() call: redefining add_library twice would make it call itself.
get_property(_mutate_included GLOBAL PROPERTY TAVIX_MUTATE_SHARED_LIBRARIES)
if(_mutate_included)
  return()
endif()
set_property(GLOBAL PROPERTY TAVIX_MUTATE_SHARED_LIBRARIES ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_BUILD_RPATH_USE_ORIGIN OFF)
function(add_library name)
  if("${ARGV1}" STREQUAL "STATIC" AND "${name}" MATCHES "^tavix_" AND NOT "${name}" STREQUAL "tavix_test_support")
    list(SUBLIST ARGV 2 -1 _mutate_sources)
    _add_library(${name} SHARED ${_mutate_sources})
  else()
    _add_library(${ARGV})
  endif()
endfunction()
