/*
 * Builds the online menu in one pass and wires it to the components that run it. PhotonLobby and
 * PhotonRoom are created first, then the panels store their widgets in those components' fields,
 * and button clicks call back into the lobby. The entry and room panels take turns on screen,
 * while the failure panels, their overlay and the offline panel start hidden. Order matters in two
 * places: the entry panel is built before the room panel, and the overlay before the failure
 * panels that close it.
 */
#include "game/scenes/OnlineMenuScene.h"

#include <string>

#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/net/NetworkView.h"
#include "engine/render/Camera.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "game/online/BemVindoOnlineScript.h"
#include "game/online/ChecarInternet.h"
#include "game/online/MultiplayerSettings.h"
#include "game/online/PhotonLobby.h"
#include "game/online/PhotonRoom.h"
#include "game/online/SalvarNomePlayer.h"
#include "game/scenes/OnlineWidgets.h"

namespace swarmfire {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::UiFactory;

namespace {

// The room component's view has the same id on every peer.
constexpr engine::net::ViewId kRoomViewId = 1;
constexpr float kStartingTime = 20;

// Picks one of two literals by a flag set when the scene is built, so these texts keep their
// language until the scene is built again. The match scenes instead pass both languages to
// Traduzir.
struct Texts {
  bool pt;
  const char* operator()(const char* portuguese, const char* english) const { return pt ? portuguese : english; }
};

// A panel with a message and a button that closes it together with the overlay.
GameObject& FailurePanel(Transform& root, const std::string& name, const std::string& message, const Texts& t,
                         GameObject& overlay) {
  engine::UiImage& panel = UiFactory::MakeImage(root, name, {{0.5f, 0.5f}, {0, 0}, {640, 260}}, Color::Hex(0x0c1030));
  UiFactory::MakeLabel(panel.transform(), name + ".mensagem", message, {{0.5f, 1}, {0, -30}, {600, 110}}, 30);
  engine::Button& ok = UiFactory::MakeButton(panel.transform(), name + ".Fechar", t("VOLTAR", "BACK"),
                                             {{0.5f, 0}, {0, 30}, {260, 70}}, kOnlineButton);
  // The listener outlives this function, so it holds its own Refs and tests each one: either
  // object may be gone by the time of the click.
  engine::Ref<GameObject> self(&panel.gameObject()), cover(&overlay);
  ok.onClick.AddListener([self, cover] {
    if (self) self->SetActive(false);
    if (cover) cover->SetActive(false);
  });
  // Closing hides the panel and doesn't destroy it, so the pointer the lobby receives can show the
  // same panel again after the next failure.
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

// Stores the panel and its controls in the lobby's fields. It has to run before BuildRoomPanel,
// which copies lobby.telaEntrarsSala into the listener of its leave button.
void BuildEntryPanel(Transform& root, PhotonLobby& lobby, const Texts& t) {
  GameObject& entry = UiFactory::MakeObject(root, "PhotonLobby.telaEntrarsSala", {{0.5f, 0.5f}, {0, -40}, {1200, 470}});
  lobby.telaEntrarsSala = &entry;
  Transform& e = entry.transform();

  // Quick match, with room for the name field above it.
  lobby.botaoQuickMatch = &MakeCallButton(e, "PhotonLobby.BotaoQuickMatchPress", t("PARTIDA RÁPIDA", "QUICK MATCH"),
                                          {{0.5f, 1}, {0, -10}, {420, 90}}, lobby, &PhotonLobby::BotaoQuickMatchPress);

  // Create from the form.
  engine::UiImage& form = UiFactory::MakeImage(e, "Criar", {{0, 0}, {20, 20}, {560, 320}}, kOnlinePanel);
  Transform& f = form.transform();
  UiFactory::MakeLabel(f, "Criar.titulo", t("CRIAR SALA", "CREATE ROOM"), {{0.5f, 1}, {0, -14}, {500, 44}}, 30, kOnlineCyan);
  // Option 0 is co-op and option 1 is arena in both languages, so a selected index means the same
  // mode whatever text is shown. Reordering the list changes what an index stands for.
  engine::Dropdown& mode = UiFactory::MakeDropdown(f, "PhotonLobby.drpModoJogo",
                                                   {t("Horda cooperativa", "Co-op waves"), "Arena"},
                                                   {{0.5f, 1}, {0, -72}, {420, 56}}, Color::Hex(0x1d2a66));
  lobby.drpModoJogo = &mode;
  lobby.partidaPrivada = &UiFactory::MakeToggle(f, "PhotonLobby.partidaPrivada", t("Partida privada", "Private match"),
                                                {{0.5f, 1}, {0, -146}, {420, 56}}, kOnlineCyan);
  lobby.botaoCriarPartida = &MakeCallButton(f, "PhotonLobby.CriarCustom", t("CRIAR", "CREATE"),
                                            {{0.5f, 0}, {0, 20}, {300, 76}}, lobby, &PhotonLobby::CriarCustom);

  // Join by code.
  engine::UiImage& join = UiFactory::MakeImage(e, "Entrar", {{1, 0}, {-20, 20}, {560, 320}}, kOnlinePanel);
  Transform& j = join.transform();
  UiFactory::MakeLabel(j, "Entrar.titulo", t("ENTRAR COM CÓDIGO", "JOIN BY CODE"), {{0.5f, 1}, {0, -14}, {500, 44}}, 30,
                       kOnlineCyan);
  engine::TextField& code = UiFactory::MakeTextField(j, "PhotonLobby.txtServerParaEntrar", t("Código da sala", "Room code"),
                                                     {{0.5f, 1}, {0, -90}, {420, 64}}, Color::Hex(0x1d2a66));
  code.characterLimit = 8;
  lobby.txtServerParaEntrar = &code;
  lobby.botaoEntrarPartida = &MakeCallButton(j, "PhotonLobby.EntrarNaSala", t("ENTRAR", "JOIN"),
                                             {{0.5f, 0}, {0, 20}, {300, 76}}, lobby, &PhotonLobby::EntrarNaSala);
  // Not pressable until the service reports the connection.
  for (auto* b : {lobby.botaoQuickMatch.get(), lobby.botaoCriarPartida.get(), lobby.botaoEntrarPartida.get()})
    b->interactable = false;
}

// The panel serves two components: its labels belong to PhotonRoom, while the leave button calls
// PhotonLobby. lobby.telaEntrarsSala must already be set, or leaving would hide this panel and
// show nothing in its place.
void BuildRoomPanel(Transform& root, PhotonRoom& room, PhotonLobby& lobby, const Texts& t) {
  engine::UiImage& panel = UiFactory::MakeImage(root, "PhotonRoom.telaLobby", {{0.5f, 0.5f}, {0, -70}, {760, 480}}, kOnlinePanel);
  room.telaLobby = &panel.gameObject();
  Transform& p = panel.transform();
  room.txtNomeServer = &UiFactory::MakeLabel(p, "PhotonRoom.txtNomeServer", "", {{0.5f, 1}, {0, -16}, {700, 56}}, 44, kOnlineCyan);
  room.txtModoDeJogo = &UiFactory::MakeLabel(p, "PhotonRoom.txtModoDeJogo", "", {{0.5f, 1}, {0, -76}, {700, 40}}, 30);
  // The loop runs over the room's own array, so the number of labels follows its size. Labels go
  // down in steps of 46: the first at -130, the fourth at -130 - 46 * 3 = -268.
  for (size_t i = 0; i < room.txtNomePlayers.size(); ++i) {
    engine::Label& name = UiFactory::MakeLabel(p, "PhotonRoom.txtNomePlayers" + std::to_string(i), "",
                                               {{0.5f, 1}, {0, -130 - 46 * static_cast<float>(i)}, {600, 42}}, 32);
    // Name lines start hidden, so an unfilled slot takes part in nothing until it is activated.
    name.gameObject().SetActive(false);
    room.txtNomePlayers[i] = &name;
  }
  room.txtTimer = &UiFactory::MakeLabel(p, "PhotonRoom.txtTimer", "", {{0.5f, 0}, {0, 110}, {700, 50}}, 36, Color::Hex(0xffe14d));
  // MakeCallButton has already registered SairDaSala on this button. The listener added below is a
  // second one on the same click, so leaving the room and swapping the panels both happen without
  // either knowing of the other.
  engine::Button& leave = MakeCallButton(p, "PhotonLobby.SairDaSala", t("SAIR DA SALA", "LEAVE ROOM"),
                                         {{0.5f, 0}, {0, 20}, {300, 70}}, lobby, &PhotonLobby::SairDaSala);
  // The panels swap back here: the lobby itself only leaves.
  engine::Ref<GameObject> self(&panel.gameObject()), entry(lobby.telaEntrarsSala);
  leave.onClick.AddListener([self, entry] {
    if (self) self->SetActive(false);
    if (entry) entry->SetActive(true);
  });
  // Hidden at the start because it shares the middle of the screen with the entry panel, which
  // starts visible.
  panel.gameObject().SetActive(false);
}

}  // namespace

void BuildOnlineMenuScene() {
  engine::World& world = *engine::World::Current();
  // An exact comparison: every language name other than "Portuguese" gives the English texts.
  const Texts t{engine::System::Language() == "Portuguese"};
  GameObject& cam = world.CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.orthographicSize = 9;
  camera.backgroundColor = Color::Hex(0x04050d);

  GameObject& settingsObject = world.CreateObject("MultiplayerSettings");
  auto& settings = settingsObject.AddComponent<MultiplayerSettings>();
  settings.delayStart = true;
  settings.maxPlayers = 4;
  // 7 is the OnlineHorda scene; OnlineArena is 8. The value must follow if the scene order
  // changes.
  settings.multiPlayerScene = 7;

  GameObject& canvas = UiFactory::MakeCanvas(world, "Canvas");
  Transform& root = canvas.transform();
  auto& lobby = world.CreateObject("PhotonLobby").AddComponent<PhotonLobby>();
  GameObject& roomObject = world.CreateObject("PhotonRoom");
  // The view is added before PhotonRoom, so it is already on the object when the room component
  // arrives. Its transform is not synchronized, as the object is a plain holder without a picture.
  roomObject.AddComponent<engine::net::NetworkView>(kRoomViewId).synchronizeTransform = false;
  auto& room = roomObject.AddComponent<PhotonRoom>();
  room.startingTime = kStartingTime;

  engine::Label& greeting = UiFactory::MakeLabel(root, "BemVindoOnlineScript.txt", "", {{0.5f, 1}, {0, -20}, {1100, 60}}, 44, kOnlineCyan);
  greeting.bold = true;
  greeting.gameObject().AddComponent<BemVindoOnlineScript>().txt = &greeting;

  engine::TextField& name = UiFactory::MakeTextField(root, "SalvarNomePlayer.txtNome", t("Seu nome", "Your name"),
                                                     {{0.5f, 1}, {0, -96}, {420, 60}}, Color::Hex(0x1d2a66));
  name.characterLimit = 16;
  auto& saver = name.gameObject().AddComponent<SalvarNomePlayer>();
  saver.txtNome = &name;
  // The placeholder label was made together with the field, so it is taken from there and not
  // built separately.
  saver.txtPlaceHolder = name.placeholder;
  engine::Ref<SalvarNomePlayer> saverRef(&saver);
  // The event's text is ignored: SalvarNome takes no argument, and the saver was given the field
  // itself through txtNome. The Ref covers an edit that ends after the component is gone.
  name.onEndEdit.AddListener([saverRef](const std::string&) {
    if (saverRef) saverRef->SalvarNome();
  });

  // A common parent for the two panels that swap, so both are placed from the same 1280 by 720
  // area. The menu button below hangs from the canvas root instead and stays visible whichever
  // panel is shown.
  GameObject& entryRoot = UiFactory::MakeObject(root, "Salas", {{0.5f, 0.5f}, {0, 0}, {1280, 720}});
  BuildEntryPanel(entryRoot.transform(), lobby, t);
  BuildRoomPanel(entryRoot.transform(), room, lobby, t);
  MakeCallButton(root, "PhotonLobby.VoltarParaMenuOffline", t("MENU", "MENU"), {{0, 1}, {20, -20}, {180, 64}}, lobby,
                 &PhotonLobby::VoltarParaMenuOffline);

  // One overlay serves both failure panels. It has to exist before the FailurePanel calls, because
  // each panel's close button keeps a Ref to it.
  engine::UiImage& overlay = UiFactory::MakePanel(root, "PhotonLobby.crdVoltarTelas", Color(0, 0, 0, 0.6f));
  overlay.gameObject().SetActive(false);
  lobby.crdVoltarTelas = &overlay.gameObject();
  lobby.telaFalhaDeCriarSala = &FailurePanel(root, "PhotonLobby.telaFalhaDeCriarSala",
                                             t("Não foi possível criar a sala.", "The room could not be created."), t, overlay.gameObject());
  lobby.telaFalhaAoJoin = &FailurePanel(root, "PhotonLobby.telaFalhaAoJoin",
                                        t("Sala não encontrada.", "No room with that code."), t, overlay.gameObject());

  engine::UiImage& offline = UiFactory::MakePanel(root, "ChecarInternet.TelaErroConexao", Color::Hex(0x04050d, 0.95f));
  UiFactory::MakeLabel(offline.transform(), "ChecarInternet.mensagem",
                       t("Sem conexão com o servidor.", "No connection to the server."), {{0.5f, 0.5f}, {0, 60}, {900, 80}}, 40);
  // Leaves by the same lobby operation as the menu button, so both ways back to the offline menu
  // do the same thing.
  MakeCallButton(offline.transform(), "ChecarInternet.Voltar", t("VOLTAR", "BACK"), {{0.5f, 0.5f}, {0, -60}, {260, 76}}, lobby,
                 &PhotonLobby::VoltarParaMenuOffline);
  offline.gameObject().SetActive(false);
  // The component sits on its own object and not on the panel, so hiding the panel leaves the
  // component's object active.
  world.CreateObject("ChecarInternet").AddComponent<ChecarInternet>().TelaErroConexao = &offline.gameObject();
}

}  // namespace swarmfire
