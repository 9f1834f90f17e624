# Writes the service worker from its template: the site's files, as the
# page asks for them, each with its SHA-256 and, where index.html names it
# by its content, that address, and a version that is the hash
# of them all, so that a changed site is kept anew.
#   cmake -DSITE=dir -DTEMPLATE=file -DOUTPUT=file -P service_worker.cmake
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM files service-worker.js LICENSE.txt THIRD-PARTY-NOTICES.txt)
list(SORT files)
set(hashes "")
set(listed "'./'")
file(SHA256 ${SITE}/index.html index_hash)
file(READ ${SITE}/index.html index_page)
set(hashed "'./': '${index_hash}'")
foreach(file ${files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes ${hash})
  string(APPEND listed ", '${file}'")
  string(APPEND hashed ",\n  '${file}': '${hash}'")
endforeach()
# The files index.html names by their content, as it names them.
string(REGEX MATCHALL "\"[^\"?]+\\?v=[0-9a-f]+\"" stamped_names "${index_page}")
set(stamped "")
foreach(name ${stamped_names})
  string(REPLACE "\"" "" name ${name})
  string(REGEX REPLACE "\\?.*" "" file ${name})
  list(APPEND stamped "'${file}': '${name}'")
endforeach()
list(JOIN stamped ",\n  " SITE_FILE_ADDRESSES)
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${listed})
set(SITE_FILE_HASHES ${hashed})
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
