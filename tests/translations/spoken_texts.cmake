# SPDX-FileCopyrightText: 2026 Snakes And Ladders developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every language's screen-reader texts, word by word: a short word in capitals, a one-letter
# word said by its letter's name, a number with an ordinal's full stop, a number right after a
# preposition. The ".heard" run asks espeak-ng how it says each such word; without espeak-ng it
# is skipped.
find_program(SNL_PYTHON3 python3 REQUIRED)
foreach(language IN LISTS SNL_LANGUAGES)
  set(ts ${PROJECT_SOURCE_DIR}/translations/snakes-and-ladders_${language}.ts)
  set(check ${SNL_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/spoken_texts.py ${ts}
            --rules ${PROJECT_SOURCE_DIR}/engine/rule_table.cpp)
  add_test(NAME translations.spoken_texts.${language} COMMAND ${check})
  set_tests_properties(translations.spoken_texts.${language} PROPERTIES TIMEOUT 60)
  add_test(NAME translations.spoken_texts.heard.${language} COMMAND ${check} --voice)
  set_tests_properties(translations.spoken_texts.heard.${language} PROPERTIES
    TIMEOUT 120
    SKIP_RETURN_CODE 77)
endforeach()
