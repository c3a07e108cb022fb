set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

option(TUMBLEYARD_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TUMBLEYARD_WERROR "Treat warnings as errors" OFF)

# The same seed and input must give the same run, so the compiler may not fuse arithmetic.
add_compile_options(-ffp-contract=off -fno-math-errno -Wall -Wextra -Wno-missing-field-initializers)
add_compile_definitions(GLM_FORCE_CTOR_INIT)
if(TUMBLEYARD_WERROR)
  add_compile_options(-Werror)
endif()
if(TUMBLEYARD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all
                      -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined -rdynamic)
  add_library(sanitizer_support OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_support.cpp)
  link_libraries(sanitizer_support)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
