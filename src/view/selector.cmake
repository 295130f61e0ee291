# Core half of the Selector window: which values its number fields may take.
target_sources(t7core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SelectorRules.h
    ${CMAKE_CURRENT_LIST_DIR}/SelectorRules.cpp
)

# Shell half: the spin boxes of the Selector window (the window itself is listed in view.cmake).
target_sources(t7shell PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/SelectorSpinBox.h
    ${CMAKE_CURRENT_LIST_DIR}/SelectorSpinBox.cpp
)
