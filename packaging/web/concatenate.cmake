# cmake -DOUTPUT=FILE -DPARTS="A|B|..." -P concatenate.cmake: the parts, one after another.
string(REPLACE "|" ";" parts "${PARTS}")
file(WRITE ${OUTPUT} "")
foreach(part ${parts})
  file(READ ${part} text)
  file(APPEND ${OUTPUT} "${text}")
endforeach()
