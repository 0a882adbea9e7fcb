#pragma once

#include <memory>

/// Platform types that game headers name only by pointer or handle; their own headers are included where they are used.
namespace platform {
class Animator;
class AnimatorController;
class AudioClip;
class AudioListener;
class AudioSource;
class Button;
class Camera;
class CharacterController;
class GameObject;
class Collider;
class Joystick;
class Material;
class MaterialPropertyBlock;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class RectTransform;
class Renderer;
class Rigidbody;
class SpriteImage;
class SpriteRenderer;
class Text;
class Texture;
class Transform;
struct Sprite;
}  // namespace platform

namespace game {
using ClipPtr = std::shared_ptr<const platform::AudioClip>;
using SpritePtr = std::shared_ptr<const platform::Sprite>;
using MaterialPtr = std::shared_ptr<platform::Material>;
using TexturePtr = std::shared_ptr<platform::Texture>;
}  // namespace game
