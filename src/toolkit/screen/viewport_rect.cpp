/*
 * Fits a camera to an object by proportion. A fit first gets the reference camera and object,
 * scales that object until it fills the reference view, and then turns the destination object's
 * share of it into an orthographic size and a viewport. References that are made are kept in
 * camRef and objRef and used again by later fits. The factories further down serve the fit and
 * outside callers alike.
 */
#include "toolkit/screen/viewport_rect.h"

#include "toolkit/screen/copy_picture.h"

namespace tarovin {
namespace {

constexpr const char* kDefaultLayer = "Default";
// Bounds the scale search, so that an object that never matches the view cannot hold it forever.
// With the default step of 0.001 the scale can change by about 1000 on each axis.
constexpr int kMostScaleSteps = 1'000'000;

// A layer's number is its index here. Names are only added at the end, so a number once given out
// stays valid.
struct LayerNumbers {
  std::vector<std::string> names{kDefaultLayer};
};

std::string Or(const std::string& text, const std::string& fallback) {
  return text.empty() ? fallback : text;
}

// For a source called "sun", no name gives something like "sun_4821", an empty name gives "sun",
// and "moon" gives "moon".
std::string CloneName(const std::optional<std::string>& given, const Object& source) {
  return given ? Or(*given, source.name) : fmt::format("{}_{}", source.name, RandomInt(0, 10000));
}

// An object without a renderer counts as 0 by 0, which the scale search and the fit both take as a
// sign to stop.
Vec2 SizeOf(const Object& object) {
  const auto renderer = object.Get<Renderer>();
  return renderer ? renderer->WorldBounds().Size() : Vec2{};
}

/// How far the object's half size exceeds the half view of a camera at the origin.
Vec2 Mismatch(const Camera& camera, const Object& object) {
  // The view's lower left corner is minus half the view when the camera is at the origin. For a
  // view of 20 by 10 it is (-10, -5), so an object of 18 by 12 gives (-1, 1): too narrow and too
  // tall.
  return SizeOf(object) / 2 + camera.ViewportToWorld({0, 0});
}

float Along(Vec2 vector, char axis) { return axis == 'x' ? vector.x : vector.y; }

}  // namespace

// The two null references make the fit create its own. The object's layer becomes both the new
// camera's layer and the one layer it draws.
APIViewportRect::APIViewportRect(Object& objetoDestino, const std::string& nomeDaNovaCamera,
                                 float precisaoDeComparacao)
    : APIViewportRect(nullptr, nullptr,
                      setCam_New(Or(nomeDaNovaCamera, "newCamDes"), objetoDestino.layer), {20, 0},
                      objetoDestino, precisaoDeComparacao) {}

APIViewportRect::APIViewportRect(Ref<Camera> camReferencia, Ref<Object> objetoReferencia,
                                 Ref<Camera> camDestino, Vec2 posDaCamDestino,
                                 Object& objetoDestino, float precisaoDeComparacao)
    : objRef(objetoReferencia),
      objDes(objetoDestino),
      camRef(camReferencia),
      camDes(camDestino),
      posicaoNaCena(objetoDestino.WorldPosition()) {
  // Must come before the fit: the scale search takes its step from precisaoPadrao, and with the
  // initial 0 it would end without scaling anything.
  setPrecisao(precisaoDeComparacao);
  if (camDes && posDaCamDestino != Vec2{}) camDes->Owner().SetWorldPosition(posDaCamDestino);
  setSizeCamInObj();
}

// Uses the position stored at construction, so moving objDes afterwards does not move the
// viewport. The overload below reads the object's present position instead.
void APIViewportRect::setSizeCamInObj() {
  setSizeCamInObj(getCamRef(), getObjRef(), camDes, objDes, posicaoNaCena);
}

void APIViewportRect::setSizeCamInObj(Ref<Camera> camera, Object& objeto) {
  setSizeCamInObj(getCamRef(), getObjRef(), camera, objeto, objeto.WorldPosition());
}

void APIViewportRect::cameraDoTamanhoDoObjeto(Ref<Camera> referenceCamera,
                                              Ref<Object> referenceObject, Ref<Camera> camera,
                                              Ref<Object> objeto, Vec2 posNaCena) {
  if (!camera || !objeto) return avisoErro("setSizeCamInObj()", "Algum Object esta NULO!");
  if (!referenceCamera) referenceCamera = getCamRef();
  if (!referenceObject) referenceObject = getObjRef();
  if (!referenceObject) return;

  // Brings camera and object onto one layer. A camera on "Default" takes over the object's layer,
  // and otherwise an object on "Default" takes the camera's. Two different layers that are both
  // named otherwise stay as they are. A mask of several layers also reads as "Default", so it is
  // narrowed to the object's.
  if (getLayerName(*camera) == kDefaultLayer && objeto->layer != kDefaultLayer) {
    setLayer(*camera, objeto->layer);
    setCullingMask(*camera, objeto->layer);
  }
  if (objeto->layer == kDefaultLayer) setLayer(*objeto, getLayerName(*camera));
  // If the reference turns out to have no size, the return below leaves the camera with this full
  // viewport.
  setRectPadrao(*camera);
  objetoDoTamanhoDaCamera(*referenceCamera, *referenceObject, precisaoPadrao);

  const Vec2 whole = SizeOf(*referenceObject);
  // Keeps the divisions below from dividing by zero.
  if (whole.x <= 0 || whole.y <= 0) return;
  const Vec2 perUnit{1 / whole.x, 1 / whole.y};
  const Vec2 share = SizeOf(*objeto) * perUnit;
  const Vec2 view = referenceCamera->viewport.Size();
  // Say the reference measures 20 by 10, its camera has size 5 and a full viewport, and the object
  // is 5 by 2.5 at (4, 1). Both shares are 0.25, so the size becomes 1.25 and the viewport is 0.25
  // by 0.25 around (0.7, 0.6). When the shares differ, the smaller sets the size.
  camera->orthographicSize = std::min(share.x, share.y) * referenceCamera->orthographicSize;
  camera->viewport = Rect::Around(view / 2 + posNaCena * perUnit, share * view);
}

// Scales the reference object, not objDes. The 0 asks for the default precision.
void APIViewportRect::setSizeObjInCam() {
  if (const auto object = getObjRef()) setSizeObjInCam(*getCamRef(), *object, 0);
}

void APIViewportRect::objetoDoTamanhoDaCamera(const Camera& camera, Object& objeto,
                                              float precisao) const {
  const float p = precisao == 0 ? precisaoPadrao : std::abs(precisao);
  if (boolSizeObjIgualCam(camera, objeto, p)) return;

  const Vec2 before = objeto.scale;
  const Vec2 first = Mismatch(camera, objeto);
  // The direction is chosen once for each axis: shrink if too large, otherwise grow. An object 8
  // wide at scale 1 in a view 10 wide, with a step of 0.1, grows to 1.3, the first step past the
  // exact 1.25.
  Vec2 step{first.x > p ? -p : p, first.y > p ? -p : p};
  for (int i = 0; i < kMostScaleSteps; ++i) {
    objeto.scale += step;
    // Without a size there is nothing to compare, so the search fails and the old scale comes
    // back.
    if (SizeOf(objeto) == Vec2{}) break;
    // An axis rests once its mismatch has come to 0 or passed it.
    const Vec2 mismatch = Mismatch(camera, objeto);
    // The product is negative while the axis is still on its way. A step of 0 keeps it at 0, so a
    // resting axis does not start again.
    if (mismatch.x * step.x >= 0) step.x = 0;
    if (mismatch.y * step.y >= 0) step.y = 0;
    if (step == Vec2{}) return;
  }
  objeto.scale = before;
  avisoErro("setSizeObjInCam()", objeto.name + " não consegue preencher a câmera!");
}

// Compares half sizes, so a tolerance of 0.1 allows 0.2 in the full width. Here 0 is not replaced
// by the default but asks for an exact match.
bool APIViewportRect::boolSizeObjIgualCam(const Camera& cam, const Object& obj, float precisao) {
  const Vec2 mismatch = Mismatch(cam, obj);
  return std::abs(mismatch.x) <= precisao && std::abs(mismatch.y) <= precisao;
}

bool APIViewportRect::boolSizeObjMenorCam(const Camera& cam, const Object& obj, float precisao,
                                          char axis) {
  return Along(Mismatch(cam, obj), axis) < -precisao;
}

bool APIViewportRect::boolSizeObjMaiorCam(const Camera& cam, const Object& obj, float precisao,
                                          char axis) {
  return Along(Mismatch(cam, obj), axis) > precisao;
}

void APIViewportRect::setCamRef() {
  if (!camRef) {
    const Prefab builtIn = LoadPrefab("newCamRef");
    camRef = builtIn ? *Instantiate(builtIn).Get<Camera>() : setCam_New("newCamRef");
    // Disabled so that it does not draw; it serves for measuring alone.
    camRef->SetEnabled(false);
  }
  // Done on each call and to a camera given by the caller too, whose viewport, size and position
  // are overwritten. Mismatch holds only for a camera at the origin.
  setRectPadrao(*camRef);
  camRef->Owner().SetWorldPosition({});
}

// Prefers the object already held, then the prefab, then a new picture with the sprite of objDes.
// With none of these objRef stays null, which callers must check. If objDes has no image, the new
// object has no size and the fit ends early.
void APIViewportRect::setObjRef() {
  if (!objRef) {
    if (const Prefab builtIn = LoadPrefab("newObjRef")) {
      objRef = Instantiate(builtIn);
    } else if (objDes) {
      const auto image = objDes->Get<Image>();
      objRef = setGameObj_New("newObjRef", "", "", image ? image->sprite : Sprite{});
    } else {
      return avisoErro("setObjRef()",
                       "GameObject Referencia == NULO e GameObject Destino == NULO !");
    }
  }
  objRef->SetWorldPosition({});
  objRef->opacity = 0;
}

// More than a getter: each call puts the reference back to its standard view and position.
Ref<Camera> APIViewportRect::getCamRef() {
  setCamRef();
  return camRef;
}

Ref<Object> APIViewportRect::getObjRef() {
  setObjRef();
  return objRef;
}

void APIViewportRect::setRectPadrao(Camera& camera) {
  camera.viewport = {0, 0, 1, 1};
  camera.orthographicSize = 5;
}

std::string APIViewportRect::getLayerName(const Camera& camera) {
  const auto& mask = camera.cullingMask;
  return mask && mask->size() == 1 ? mask->front() : kDefaultLayer;
}

// Asking for "UI", "Water" and "UI" again on a fresh list gives 1, 2 and 1. The iterator is taken
// anew from insert, because growing the vector invalidates the old one.
int APIViewportRect::LayerId(const std::string& name) {
  auto& names = ClassState<LayerNumbers>().names;
  auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) found = names.insert(found, name);
  return static_cast<int>(found - names.begin());
}

Object& APIViewportRect::instanciandoGameObject(const std::string& nome, const std::string& layer,
                                                const std::string& tag, const Sprite& sprite,
                                                Color corSprite, int orderInLayer) {
  Object& object = NewObject(Or(nome, "NovoGameObjectSemNome"));
  object.layer = Or(layer, kDefaultLayer);
  object.tag = Or(tag, "Untagged");
  if (sprite) {
    Image& image = object.Add<Image>(sprite);
    image.color = corSprite;
    image.sortingOrder = orderInLayer;
  }
  return object;
}

Ref<Object> APIViewportRect::setGameObj_Clone(Ref<Object> objeto, std::optional<std::string> nome,
                                              const std::string& layer, int orderInLayer) {
  if (!objeto) {
    avisoErro("setGameObj_Clone()", "GameObject Referencia NULO!");
    return {};
  }
  return clonandoGameObject(*objeto, CloneName(nome, *objeto), layer, orderInLayer);
}

// The source must have an Image, which CopyPicture reads without a check.
Object& APIViewportRect::clonandoGameObject(Object& objeto, const std::string& nome,
                                            const std::string& layer, int orderInLayer) {
  Image& copy = CopyPicture(objeto, nome);
  if (orderInLayer != 0) copy.sortingOrder = orderInLayer;
  copy.Owner().layer = Or(layer, objeto.layer);
  return copy.Owner();
}

Camera& APIViewportRect::instanciandoCamera(const std::string& nomeDaCamera, Vec2 posDaCam,
                                            const std::string& nomeDaLayer,
                                            const std::string& tag) {
  Object& object = setGameObj_New(Or(nomeDaCamera, "NovaCameraSemNome"), nomeDaLayer, tag);
  object.position = posDaCam;
  Camera& camera = object.Add<Camera>();
  // Reads the layer back from the object, where an empty name has already become "Default".
  setCullingMask(camera, object.layer);
  return camera;
}

Ref<Camera> APIViewportRect::setCam_Clone(Ref<Camera> camera, std::optional<std::string> nomeCam) {
  if (!camera) {
    avisoErro("setCam_Clone()", "Camera Referancia NULA!");
    return {};
  }
  return clonandoCamera(*camera, CloneName(nomeCam, camera->Owner()));
}

Camera& APIViewportRect::clonandoCamera(const Camera& camera, const std::string& nomeCam) {
  const Object& source = camera.Owner();
  Camera& copy = instanciandoCamera(nomeCam, source.WorldPosition(), getLayerName(camera), "");
  // The new camera's object was put on the layer that the mask names, so the source's own layer
  // has to be set afterwards; the two may differ.
  setLayer(copy, source.layer);
  copy.orthographicSize = camera.orthographicSize;
  copy.depth = camera.depth;
  copy.background = camera.background;
  copy.viewport = camera.viewport;
  return copy;
}

// Only logs and does not throw, so a caller has to return by itself.
void APIViewportRect::avisoErro(const std::string& nomeMetodo, const std::string& texto) {
  LogInfo("APIViewportRect().{}: {}", nomeMetodo, texto);
}

}  // namespace tarovin
