#pragma once
// libcurl, opened on first use rather than linked: loaded at start, it and the two dozen
// libraries it brings (TLS, Kerberos, LDAP, ...) took a good part of the program's start-up.
#include <curl/curl.h>

namespace zp {

struct CurlLib {
    decltype(&::curl_global_init) global_init;
    decltype(&::curl_easy_init) easy_init;
    decltype(&::curl_easy_cleanup) easy_cleanup;
    decltype(&::curl_easy_setopt) easy_setopt;
    decltype(&::curl_easy_getinfo) easy_getinfo;
    decltype(&::curl_easy_perform) easy_perform;
    decltype(&::curl_easy_strerror) easy_strerror;
    decltype(&::curl_slist_append) slist_append;
    decltype(&::curl_slist_free_all) slist_free_all;
    decltype(&::curl_mime_init) mime_init;
    decltype(&::curl_mime_free) mime_free;
    decltype(&::curl_mime_addpart) mime_addpart;
    decltype(&::curl_mime_data) mime_data;
    decltype(&::curl_mime_type) mime_type;
    decltype(&::curl_mime_encoder) mime_encoder;
    decltype(&::curl_mime_headers) mime_headers;
    decltype(&::curl_mime_subparts) mime_subparts;
};

// The library's functions, opened (and set up process-wide) on the first call. When it cannot
// be opened, easy_init gives no handle and easy_cleanup does nothing; every other function is
// only reached with a handle.
const CurlLib& curlLib();

} // namespace zp
