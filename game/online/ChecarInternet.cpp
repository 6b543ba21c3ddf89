/*
 * Prepares the server, then fetches the test address and turns on the error panel when the result
 * is empty. The request runs inside Start, which does not return until it ends.
 */
#include "game/online/ChecarInternet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/services/WebProbe.h"
#include "game/online/ServicoRede.h"

namespace swarmfire {

namespace {
constexpr size_t kBufferChars = 80;
}

void ChecarInternet::Start() {
  ServicoRede::PrepararServidor();
  if (GetHtmlFromUri(ServicoRede::EnderecoTeste()).empty() && TelaErroConexao) TelaErroConexao->SetActive(true);
}

std::string ChecarInternet::GetHtmlFromUri(const std::string& resource) {
  const engine::WebResponse response = engine::WebProbe::Get(resource);
  if (!response.answered || response.status < 200 || response.status >= 299) return {};
  // One read into an 80-character buffer, appended whole: unread places stay zero characters.
  std::string buffer(kBufferChars, '\0');
  // Even an empty body with a good status returns 80 characters, so the caller's empty() test is
  // true for failures only.
  std::copy_n(response.body.begin(), std::min(kBufferChars, response.body.size()), buffer.begin());
  return buffer;
}

}  // namespace swarmfire
