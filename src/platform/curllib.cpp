/*
 * Opens libcurl.so.4 on first use, resolves seventeen functions and runs curl's global setup, once
 * per process. On any failure the table is emptied. Only easy_init and easy_cleanup are then
 * filled, with functions that give no handle and do nothing, so HttpClient sees a null handle and
 * reports that the network library could not start.
 */
#include "platform/curllib.h"

#include "platform/libraryfunction.h"

#include <dlfcn.h>

namespace zp {

namespace {

CURL* noHandle() { return nullptr; }
void noCleanup(CURL*) {}

CurlLib open()
{
    CurlLib c{};
    void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    bool ok = lib != nullptr;
    ok = ok && resolveFunction(lib, "curl_global_init", c.global_init) && resolveFunction(lib, "curl_easy_init", c.easy_init)
         && resolveFunction(lib, "curl_easy_cleanup", c.easy_cleanup) && resolveFunction(lib, "curl_easy_setopt", c.easy_setopt)
         && resolveFunction(lib, "curl_easy_getinfo", c.easy_getinfo) && resolveFunction(lib, "curl_easy_perform", c.easy_perform)
         && resolveFunction(lib, "curl_easy_strerror", c.easy_strerror) && resolveFunction(lib, "curl_slist_append", c.slist_append)
         && resolveFunction(lib, "curl_slist_free_all", c.slist_free_all) && resolveFunction(lib, "curl_mime_init", c.mime_init)
         && resolveFunction(lib, "curl_mime_free", c.mime_free) && resolveFunction(lib, "curl_mime_addpart", c.mime_addpart)
         && resolveFunction(lib, "curl_mime_data", c.mime_data) && resolveFunction(lib, "curl_mime_type", c.mime_type)
         && resolveFunction(lib, "curl_mime_encoder", c.mime_encoder) && resolveFunction(lib, "curl_mime_headers", c.mime_headers)
         && resolveFunction(lib, "curl_mime_subparts", c.mime_subparts);
    // A failing global setup counts like a missing symbol.
    ok = ok && c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ok) {
        // Clearing the whole table leaves no pointer from a half-finished resolve reachable.
        c = CurlLib{};
        c.easy_init = &noHandle;
        c.easy_cleanup = &noCleanup;
    }
    // the library stays open to the end, as a linked one would
    return c;
}

} // namespace

const CurlLib& curlLib()
{
    // A local static is initialised once, even when calls come from several threads.
    static const CurlLib lib = open();
    return lib;
}

} // namespace zp
