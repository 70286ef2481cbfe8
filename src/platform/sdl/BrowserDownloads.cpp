#include "platform/sdl/BrowserDownloads.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__
namespace {

// The bytes are copied out of the program's memory into a Blob, which a link with the
// file's name downloads; the link and the Blob's address go once the click has started
// the download.
EM_JS(int, downloadInPage,
      (const char* name, const char* mimeType, const unsigned char* bytes, int length), {
          try {
              var options = new Object();
              options.type = UTF8ToString(mimeType);
              var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], options);
              var link = document.createElement('a');
              link.href = URL.createObjectURL(blob);
              link.download = UTF8ToString(name);
              link.style.display = 'none';
              document.body.appendChild(link);
              link.click();
              link.remove();
              setTimeout(
                  function() { URL.revokeObjectURL(link.href); }, 60000);
              return 1;
          } catch (e) {
              console.warn('the download of ' + UTF8ToString(name) + ' did not start: ' + e);
              return 0;
          }
      });

}  // namespace

bool BrowserDownloads::offer(const std::string& name, const std::string& mimeType,
                             const std::string& bytes, std::string& error) {
    if (downloadInPage(name.c_str(), mimeType.c_str(),
                       reinterpret_cast<const unsigned char*>(bytes.data()),
                       static_cast<int>(bytes.size())) != 0)
        return true;
    error = "the browser did not start the download";
    return false;
}
#else
bool BrowserDownloads::offer(const std::string&, const std::string&, const std::string&,
                             std::string& error) {
    error = "downloads are a web page's";
    return false;
}
#endif

}  // namespace platform
