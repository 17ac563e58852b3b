# One static library per folder, made from every .cpp below it. A folder that has
# no sources yet becomes an interface target, so dependants link it unchanged.
function(trivanta_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One GoogleTest program per test folder, run as one ctest entry.
function(trivanta_test_folder folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_executable(tests_${folder} ${sources})
    target_link_libraries(tests_${folder} PRIVATE test_support GTest::gtest_main ${ARGN})
    target_compile_definitions(tests_${folder} PRIVATE
      TRIVANTA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data/${folder}"
      TRIVANTA_EXAMPLES="${PROJECT_SOURCE_DIR}/examples"
      TRIVANTA_CLI="$<TARGET_FILE:trivanta-cli>")
    add_test(NAME ${folder} COMMAND tests_${folder})
  endif()
endfunction()
