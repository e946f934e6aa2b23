// libcurl, opened at the first transfer instead of being linked: the
// program starts without mapping it and the dozens of libraries it pulls in
// (TLS, Kerberos, LDAP, SSH...). The functions the web service uses, typed
// by curl's own header.
#pragma once

#include <curl/curl.h>

#include <string>

namespace eng {

struct CurlLibrary {
  decltype(&curl_easy_init) easy_init;
  decltype(&curl_easy_setopt) easy_setopt;
  decltype(&curl_easy_getinfo) easy_getinfo;
  decltype(&curl_easy_strerror) easy_strerror;
  decltype(&curl_easy_cleanup) easy_cleanup;
  decltype(&curl_multi_init) multi_init;
  decltype(&curl_multi_add_handle) multi_add_handle;
  decltype(&curl_multi_remove_handle) multi_remove_handle;
  decltype(&curl_multi_perform) multi_perform;
  decltype(&curl_multi_info_read) multi_info_read;
  decltype(&curl_multi_poll) multi_poll;
  decltype(&curl_multi_wakeup) multi_wakeup;
  decltype(&curl_multi_cleanup) multi_cleanup;
};

// The library, opened and initialised on the first call; nullptr, with the
// reason (the same on every later call, logged once as an error), when it
// cannot be opened or lacks a function.
const CurlLibrary* curlLibrary(std::string& why);

}  // namespace eng
