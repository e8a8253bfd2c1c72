# Writes the Swiss German form of a German text file: Swiss schools write "ss" for "ß". In a
# catalogue the language becomes de_CH and thousands are grouped with an apostrophe, 1'250.
# Usage: cmake -DIN=german-file -DOUT=swiss-file -P swiss_german.cmake
file(READ "${IN}" text)
string(REPLACE "ß" "ss" text "${text}")
string(REPLACE "ẞ" "SS" text "${text}")
if(OUT MATCHES "\\.ts$")
  string(REPLACE "language=\"de\"" "language=\"de_CH\"" text "${text}")
  string(REGEX REPLACE "(<source>,</source>[^<]*(<extracomment>[^<]*</extracomment>[^<]*)?<translation>)[.](</translation>)"
         "\\1'\\3" text "${text}")
endif()
file(WRITE "${OUT}" "${text}")
