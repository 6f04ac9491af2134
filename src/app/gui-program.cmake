# The program itself.
add_executable(zq410 app/main.cpp)
target_link_libraries(zq410 PRIVATE zq410gui)
install(TARGETS zq410 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
