# Names the page's style sheet and scripts in index.html by their content
# (page.css?v=<the start of its SHA-256>), so that a browser that keeps a
# file by its address for as long as its server allows (Firefox keeps a
# style sheet so, past its service worker) takes each version's file anew.
# Run again, it stamps the files' new content.
#   cmake -DSITE=dir -P stamp_versions.cmake
file(READ ${SITE}/index.html page)
foreach(file page.css page.js mordovia-map.js)
  file(SHA256 ${SITE}/${file} hash)
  string(SUBSTRING ${hash} 0 16 stamp)
  string(REGEX REPLACE "\"${file}(\\?v=[0-9a-f]*)?\"" "\"${file}?v=${stamp}\"" page "${page}")
endforeach()
file(WRITE ${SITE}/index.html "${page}")
