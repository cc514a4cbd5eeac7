# Turns a help text into pages of a fixed size: LINES lines of WIDTH characters, each followed by CR LF.
#
#   cmake -DSOURCE=text -DOUTPUT=file -DWIDTH=80 -DLINES=24 [-DCLOSING=line] -P LayOutHelp.cmake
#
# In SOURCE, which is plain ASCII, each page begins after a line "==== title"; the title is for the writer. A line or
# a page that does not fit stops the build. CLOSING is a line to add after the last page.
cmake_minimum_required(VERSION 3.25)

macro(add_line text)
  string(LENGTH "${padded}" before)
  string(APPEND padded "${${text}}")
  string(LENGTH "${padded}" after)
  math(EXPR spare "${WIDTH} - ${after} + ${before}")
  math(EXPR lines_left "${lines_left} - 1")
  if(spare LESS 0 OR lines_left LESS 0)
    message(FATAL_ERROR "${SOURCE}:${line_number}: this does not fit a page of ${LINES} lines of ${WIDTH} characters")
  endif()
  string(REPEAT " " ${spare} blanks)
  string(APPEND padded "${blanks}\r\n")
endmacro()

macro(finish_page)
  while(lines_left GREATER 0)
    add_line(no_text)
  endwhile()
endmacro()

# The text is never taken as a list, which would lose its semicolons.
file(READ ${SOURCE} rest)
set(padded "")
set(no_text "")
set(lines_left 0)
set(line_number 0)
string(APPEND rest "\n")
while(NOT rest MATCHES "^\n*$")
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} line)
  math(EXPR end "${end} + 1")
  string(SUBSTRING "${rest}" ${end} -1 rest)
  math(EXPR line_number "${line_number} + 1")
  if(line MATCHES "^====")
    finish_page()
    set(lines_left ${LINES})
  elseif(lines_left GREATER 0 OR NOT line STREQUAL "")
    add_line(line)
  endif()
endwhile()
finish_page()

if(DEFINED CLOSING)
  set(lines_left 1)
  add_line(CLOSING)
endif()
file(WRITE ${OUTPUT} "${padded}")
