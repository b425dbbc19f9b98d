#pragma once

#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/resources.h"

namespace tarovin {

/// Fits a second camera's viewport to the part of the screen where an object stands: a picture in
/// the picture. It measures against a reference camera and a reference object that fills that
/// camera's view, and makes both when it is not given them. It also makes and copies cameras and
/// pictures.
class APIViewportRect {
 public:
  Ref<Object> objRef;
  Ref<Object> objDes;
  Ref<Camera> camRef;
  Ref<Camera> camDes;
  /// Where the destination object stood when this was made.
  Vec2 posicaoNaCena;
  /// The step of the scale search and the tolerance of the size tests.
  float precisaoPadrao = 0;

  explicit APIViewportRect(float precisaoDeComparacao) { setPrecisao(precisaoDeComparacao); }
  /// Fits a new camera, which looks at (20, 0) on the object's layer.
  APIViewportRect(Object& objetoDestino, const std::string& nomeDaNovaCamera,
                  float precisaoDeComparacao);
  /// Fits `camDestino`, after moving it to `posDaCamDestino` unless that is the origin.
  APIViewportRect(Ref<Camera> camReferencia, Ref<Object> objetoReferencia, Ref<Camera> camDestino,
                  Vec2 posDaCamDestino, Object& objetoDestino, float precisaoDeComparacao);

  void setPrecisao(float p) { precisaoPadrao = p == 0 ? 0.001f : std::abs(p); }

  // The fit.

  void setSizeCamInObj();
  void setSizeCamInObj(Ref<Camera> camera, Object& objeto);
  void setSizeCamInObj(Ref<Camera> referenceCamera, Ref<Object> referenceObject, Ref<Camera> camera,
                       Ref<Object> objeto, Vec2 posNaCena) {
    cameraDoTamanhoDoObjeto(referenceCamera, referenceObject, camera, objeto, posNaCena);
  }
  /// A reference that is not given is its own.
  void cameraDoTamanhoDoObjeto(Ref<Camera> referenceCamera, Ref<Object> referenceObject,
                               Ref<Camera> camera, Ref<Object> objeto, Vec2 posNaCena);

  /// Scales an object, step by step, until it fills a view. One that cannot is logged and left.
  void setSizeObjInCam();
  void setSizeObjInCam(const Camera& camera, Object& objeto, float precisao) {
    objetoDoTamanhoDaCamera(camera, objeto, precisao);
  }
  void objetoDoTamanhoDaCamera(const Camera& camera, Object& objeto, float precisao) const;

  static bool boolSizeObjIgualCam(const Camera& cam, const Object& obj, float precisao);
  /// Along x for 'x', and otherwise along y.
  static bool boolSizeObjMenorCam(const Camera& cam, const Object& obj, float precisao, char axis);
  static bool boolSizeObjMaiorCam(const Camera& cam, const Object& obj, float precisao, char axis);

  // The references, which end up at the origin. What is made for them is never seen.

  void setCamRef();
  void setObjRef();
  Ref<Camera> getCamRef();
  Ref<Object> getObjRef();
  static void setRectPadrao(Camera& camera);

  // Layers.

  static std::string getLayerName(const Object& objeto) { return objeto.layer; }
  /// The one layer that it draws; "Default" when it draws more or none.
  static std::string getLayerName(const Camera& camera);
  /// "Default" is 0; the others are numbered as they are asked for.
  static int getLayerId(const Object& objeto) { return LayerId(getLayerName(objeto)); }
  static int getLayerId(const Camera& camera) { return LayerId(getLayerName(camera)); }
  static void setLayer(Object& obj, const std::string& nomeDaLayer) { obj.layer = nomeDaLayer; }
  static void setLayer(Camera& cam, const std::string& nomeDaLayer) {
    setLayer(cam.Owner(), nomeDaLayer);
  }
  static void setCullingMask(Camera& camera, const std::vector<std::string>& nomesDasLayers) {
    camera.cullingMask = nomesDasLayers;
  }
  static void setCullingMask(Camera& camera, const std::string& nomeDaLayer) {
    camera.cullingMask = std::vector{nomeDaLayer};
  }

  // Factories. An empty text, or an order of 0, stands for the default or the source's value; a
  // clone that is given no name at all is called after its source and a random number.

  static Object& setGameObj_New(const std::string& nome, const std::string& layer = "",
                                const std::string& tag = "", const Sprite& sprite = {},
                                Color corSprite = kWhite, int orderInLayer = 0) {
    return instanciandoGameObject(nome, layer, tag, sprite, corSprite, orderInLayer);
  }
  static Ref<Object> setGameObj_Clone(Ref<Object> objeto, std::optional<std::string> nome = {},
                                      const std::string& layer = "", int orderInLayer = 0);
  static Camera& setCam_New(const std::string& nomeDaCamera = "",
                            const std::string& nomeDaLayer = "", const std::string& tag = "",
                            Vec2 posDaCam = {}) {
    return instanciandoCamera(nomeDaCamera, posDaCam, nomeDaLayer, tag);
  }
  static Ref<Camera> setCam_Clone(Ref<Camera> camera, std::optional<std::string> nomeCam = {});

  static void avisoErro(const std::string& nomeMetodo, const std::string& texto);

 private:
  static int LayerId(const std::string& name);

  static Object& instanciandoGameObject(const std::string& nome, const std::string& layer,
                                        const std::string& tag, const Sprite& sprite,
                                        Color corSprite, int orderInLayer);
  static Object& clonandoGameObject(Object& objeto, const std::string& nome,
                                    const std::string& layer, int orderInLayer);
  static Camera& instanciandoCamera(const std::string& nomeDaCamera, Vec2 posDaCam,
                                    const std::string& nomeDaLayer, const std::string& tag);
  static Camera& clonandoCamera(const Camera& camera, const std::string& nomeCam);
};

}  // namespace tarovin
