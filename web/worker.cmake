# Writes the service worker into the built site: the list of every file the site holds, and a
# version that changes whenever any of them does, so that a browser fetches the new site whole.
# Run as: cmake -DSITE=<site folder> -DTEMPLATE=<sw.js> -P worker.cmake
file(GLOB_RECURSE site_files RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM site_files sw.js)
list(SORT site_files)
set(hashes "")
set(FILES "[\"./\"")
foreach(file ${site_files})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  string(APPEND FILES ", \"${file}\"")
endforeach()
string(APPEND FILES "]")
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
