/*
 * While mirorBool is set, OnPreCull scales the projection by -1 in x, and OnPreRender reverses
 * face culling until OnPostRender restores it.
 */
#include "shell/mirror.h"

#include <glm/gtc/matrix_transform.hpp>

void mirror::Start() {
  camera = gameObject().GetComponent<eng::Camera>();
  mir = 1;
}

void mirror::OnPreCull(eng::Camera&) {
  mir = mirorBool ? -1 : 1;
  eng::Camera* cam = camera.get();
  if (!cam) return;
  // The flip is multiplied onto the current projection, so without these resets the next frame
  // would flip it back.
  cam->resetWorldToCameraMatrix();
  cam->resetProjectionMatrix();
  cam->setProjectionMatrix(cam->projectionMatrix() *
                           glm::scale(glm::mat4(1.f), glm::vec3(static_cast<float>(mir), 1, 1)));
}

// A mirrored projection reverses the winding of every face.
void mirror::OnPreRender(eng::Camera&) { eng::Camera::setInvertCulling(mirorBool); }

void mirror::OnPostRender(eng::Camera&) { eng::Camera::setInvertCulling(false); }
