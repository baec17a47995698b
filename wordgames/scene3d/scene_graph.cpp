// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordgames/scene3d/scene_graph.h"

#include <algorithm>
#include <limits>
#include <osg/GLObjects>
#include <osg/LightModel>

namespace scene3d {

using graph::Kind;
using graph::Object;

SceneView::Impl::Impl() : root(new osg::Group), scene(new osg::Group), additiveFog(new osg::Fog)
{
    // The additive fog is linear and black. SetFog later gives it the scene fog's start and end.
    additiveFog->setMode(osg::Fog::LINEAR);
    additiveFog->setColor(osg::Vec4(0, 0, 0, 0));
    root->addChild(scene);
    osg::StateSet *state = root->getOrCreateStateSet();
    osg::ref_ptr<osg::LightModel> lightModel = new osg::LightModel;
    // Only front faces are drawn (planes are one-sided, the solids closed):
    // lighting one side is enough.
    lightModel->setTwoSided(false);
    // Every lit surface gets a quarter of its colour as ambient light, even where no light reaches
    // it.
    lightModel->setAmbientIntensity(osg::Vec4(0.25f, 0.25f, 0.25f, 1));
    state->setAttributeAndModes(lightModel, osg::StateAttribute::ON);
    state->setMode(GL_LIGHTING, osg::StateAttribute::ON);
    state->setMode(GL_NORMALIZE, osg::StateAttribute::ON);

    // The light at the eye: a directional light along the line of sight,
    // in eye coordinates.
    osg::ref_ptr<osg::Light> eye = new osg::Light(0);
    // A w of 0 makes the light directional. The ABSOLUTE_RF frame keeps its direction fixed in eye
    // coordinates, so the camera's view matrix never turns it.
    eye->setPosition(osg::Vec4(0, 0, 1, 0));
    eye->setAmbient(osg::Vec4(0, 0, 0, 1));
    eye->setDiffuse(osg::Vec4(0.85f, 0.85f, 0.85f, 1));
    eye->setSpecular(osg::Vec4(0.3f, 0.3f, 0.3f, 1));
    eyeLight = new osg::LightSource;
    eyeLight->setLight(eye);
    eyeLight->setReferenceFrame(osg::LightSource::ABSOLUTE_RF);
    root->addChild(eyeLight);
    // At this point lightsUsed holds only bit 0, so this call switches the eye light on.
    UpdateEyeLight();

    // The overlay camera draws after the main one. It clears only depth, so the 3D image stays
    // beneath it. Its mask lacks kPickMask, so picking never reaches the overlay text.
    overlay = new osg::Camera;
    overlay->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    overlay->setRenderOrder(osg::Camera::POST_RENDER);
    overlay->setClearMask(GL_DEPTH_BUFFER_BIT);
    overlay->setAllowEventFocus(false);
    overlay->setViewMatrix(osg::Matrix::identity());
    overlay->setNodeMask(graph::kOverlayMask);
    overlay->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
    overlay->getOrCreateStateSet()->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    root->addChild(overlay);

    viewer = new osgViewer::Viewer;
    // No key ends the viewer, and neither does a quit event.
    viewer->setKeyEventSetsDone(0); // Escape belongs to the game
    viewer->setQuitEventSetsDone(false);
    // NO_LIGHT keeps the viewer from adding its own headlight; eyeLight takes that role.
    viewer->setLightingMode(osg::View::NO_LIGHT);
    viewer->setSceneData(root);
    Camera()->setClearMask(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera()->setClearColor(osg::Vec4(0, 0, 0, 1));
}

Object *SceneView::Impl::Find(const QString &name)
{
    const auto it = objects.find(name);
    // Returns nullptr for an unknown name.
    return it == objects.end() ? nullptr : &it->second;
}

const Object *SceneView::Impl::Find(const QString &name) const
{
    const auto it = objects.find(name);
    return it == objects.end() ? nullptr : &it->second;
}

osg::Group *SceneView::Impl::ParentNode(const QString &parent)
{
    // An empty parent name means the scene root. An unknown parent, or one without a transform,
    // also falls back to the scene root, with a warning.
    if (parent.isEmpty())
        return scene;
    if (Object *object = Find(parent); object && object->transform)
        return object->transform;
    qWarning("scene3d: no parent object \"%s\", placed at the scene root", qPrintable(parent));
    return scene;
}

Object &SceneView::Impl::AddObject(const QString &name, const QString &parent, Kind kind, Vec3 position,
                                   Vec3 rotation, float scale)
{
    if (Find(name))
        Remove(name);
    Object &object = objects[name];
    object.kind = kind;
    object.parent = parent;
    object.position = position;
    object.rotation = rotation;
    object.scale = scale;
    object.transform = new osg::MatrixTransform(nodes::Placement(position, rotation, scale));
    object.transform->setName(name.toStdString());
    // node starts out as the transform, so ApplyMask shows or hides the whole frame.
    object.node = object.transform;
    // The object is added under its parent's transform, so its placement is relative to the
    // parent's frame.
    ParentNode(parent)->addChild(object.transform);
    return object;
}

void SceneView::Impl::Place(Object &object)
{
    if (object.transform)
        object.transform->setMatrix(nodes::Placement(object.position, object.rotation, object.scale));
}

void SceneView::Impl::ApplyLook(Object &object)
{
    // Each part of the look is applied only where the object has the matching node. For example,
    // lines have coloured and state but no material, light or text.
    if (object.material)
        nodes::ApplyMaterial(*object.material, object.look);
    if (object.coloured)
        nodes::SetGeometryColour(*object.coloured, object.look.Colour());
    if (object.state)
        nodes::ApplyBlending(*object.state, object.look, additiveFog);
    if (object.text)
        object.text->setColor(object.look.Colour());
    if (object.light)
        object.light->setDiffuse(nodes::ToOsg(object.look.colour));
}

void SceneView::Impl::ApplyMask(Object &object)
{
    // An invisible object gets mask 0, so it is neither drawn nor picked. A visible pickable
    // object gets every bit. A visible unpickable object gets every bit except 0x4.
    object.node->setNodeMask(!object.visible ? 0 : object.pickable ? graph::kShown : graph::kShownNotPicked);
}

graph::Texture &SceneView::Impl::NamedTexture(const QString &textureName)
{
    // operator[] creates the entry on first use, so a name is given a blank texture before any
    // picture is stored under it.
    graph::Texture &entry = textures[textureName];
    if (!entry.texture)
        entry.texture = nodes::BlankTexture();
    return entry;
}

void SceneView::Impl::SetTexture(Object &object, const QString &textureName)
{
    // Lines and objects without a state set never take a texture.
    if (!object.state || object.kind == Kind::Lines)
        return;
    object.textureName = textureName;
    // An empty name removes texture unit 0 and clears the translucent flag.
    if (textureName.isEmpty()) {
        object.state->removeTextureAttribute(0, osg::StateAttribute::TEXTURE);
        object.state->removeTextureMode(0, GL_TEXTURE_2D);
        object.look.translucentTexture = false;
    } else {
        const graph::Texture &entry = NamedTexture(textureName);
        object.state->setTextureAttributeAndModes(0, entry.texture, osg::StateAttribute::ON);
        object.look.translucentTexture = entry.translucent;
    }
    // Blending is reapplied because the texture's translucency may have changed what it needs.
    nodes::ApplyBlending(*object.state, object.look, additiveFog);
}

Object &SceneView::Impl::AddShape(const QString &name, const QString &parent, Kind kind, Vec3 centre,
                                  Vec3 rotation, osg::ref_ptr<osg::Geometry> shape,
                                  const QString &textureName, const QColor &colour)
{
    Object &object = AddObject(name, parent, kind, centre, rotation);
    object.state = shape->getOrCreateStateSet();
    // Back faces are culled. oneSided lets picking pass through the back of the shape.
    object.state->setMode(GL_CULL_FACE, osg::StateAttribute::ON);
    object.oneSided = true;
    object.material = new osg::Material;
    object.state->setAttributeAndModes(object.material, osg::StateAttribute::ON);
    object.look.colour = colour;
    object.transform->addChild(shape);
    // SetTexture runs first so that ApplyLook sees look.translucentTexture already set.
    SetTexture(object, textureName);
    ApplyLook(object);
    return object;
}

void SceneView::Impl::AddLines(const QString &name, const QString &parent, const std::vector<Vec3> &points,
                               GLenum mode, const QColor &colour, float widthPixels)
{
    // Lines sit at the origin of their parent's frame with no rotation, so their points are given
    // in that frame.
    Object &object = AddObject(name, parent, Kind::Lines, {}, {});
    object.coloured = nodes::Lines(points, mode, widthPixels);
    object.state = object.coloured->getOrCreateStateSet();
    object.look.colour = colour;
    ApplyLook(object);
    object.transform->addChild(object.coloured);
}

void SceneView::Impl::SetFog(const QColor &colour, float start, float end)
{
    // A new fog replaces the scene's previous one on each call. The additive fog takes the same
    // range, so additive objects fade over the same distances but toward black.
    osg::ref_ptr<osg::Fog> fog = new osg::Fog;
    fog->setMode(osg::Fog::LINEAR);
    fog->setColor(nodes::ToOsg(colour));
    fog->setStart(start);
    fog->setEnd(end);
    scene->getOrCreateStateSet()->setAttributeAndModes(fog, osg::StateAttribute::ON);
    additiveFog->setStart(start);
    additiveFog->setEnd(end);
}

void SceneView::Impl::ClearFog()
{
    osg::StateSet *state = scene->getOrCreateStateSet();
    state->removeAttribute(osg::StateAttribute::FOG);
    state->removeMode(GL_FOG);
}

void SceneView::Impl::PlaceOverlay(Object &object)
{
    // Overlay pixels count y from the top, while the ortho projection counts y up from the bottom.
    // For example, height 600, scale 2 and pixel (10, 20) give (20, 560).
    object.text->setCharacterSize(float(object.pixelHeight * pixelScale));
    object.text->setPosition(osg::Vec3(float(object.pixel.x() * pixelScale),
                                       float(deviceSize.height() - object.pixel.y() * pixelScale), 0));
}

std::vector<QString> SceneView::Impl::WithFrameNames(const QString &name) const
{
    std::vector<QString> names{name};
    // This is a breadth-first walk. names grows during the loop, so it is indexed rather than
    // iterated. For example, A, then B under A, then C under B gives [A, B, C]. An object named as
    // its own parent is skipped, so the walk does not loop on it.
    for (size_t i = 0; i < names.size(); ++i)
        for (const auto &[other, object] : objects)
            if (object.parent == names[i] && other != names[i])
                names.push_back(other);
    return names;
}

void SceneView::Impl::Remove(const QString &name)
{
    for (const QString &n : WithFrameNames(name)) {
        const auto it = objects.find(n);
        if (it == objects.end())
            continue;
        Object &object = it->second;
        // Freeing the light's bit lets its number be reused, and its GL mode is removed from the
        // root.
        if (object.light) {
            SwitchLight(object.light->getLightNum(), false);
            lightsUsed.reset(size_t(object.light->getLightNum()));
        }
        for (osg::Group *parent : object.node->getParents())
            parent->removeChild(object.node);
        objects.erase(it);
        // Any movement of the removed object is dropped along with it.
        movements.erase(n);
    }
    // The eye light returns once the last scene light is removed.
    UpdateEyeLight();
}

void SceneView::Impl::SwitchLight(int number, bool on)
{
    osg::StateSet *state = root->getOrCreateStateSet();
    if (on)
        state->setMode(GLenum(GL_LIGHT0 + number), osg::StateAttribute::ON);
    else
        state->removeMode(GLenum(GL_LIGHT0 + number));
}

void SceneView::Impl::UpdateEyeLight()
{
    // Bit 0 is always the eye's, so a count above one means the scene has its own light. For
    // example, 0b101 gives a count of 2: the eye light is hidden and GL_LIGHT0 is switched off.
    const bool own = lightsUsed.count() > 1;
    eyeLight->setNodeMask(own ? 0 : graph::kShown);
    SwitchLight(0, !own);
}

void SceneView::Impl::ApplySize(QSize size, double scale)
{
    // The size is kept at least 1×1, so viewports and the aspect ratio never have a zero side.
    size = size.expandedTo(QSize(1, 1));
    deviceSize = size;
    pixelScale = scale;
    if (window) {
        window->resized(0, 0, size.width(), size.height());
        window->getEventQueue()->windowResize(0, 0, size.width(), size.height());
    }
    Camera()->setViewport(0, 0, size.width(), size.height());
    ApplyProjection();
    overlay->setViewport(0, 0, size.width(), size.height());
    // The overlay's origin is the bottom-left device pixel. Overlays are placed again because
    // their device position depends on the size and scale.
    overlay->setProjectionMatrixAsOrtho2D(0, size.width(), 0, size.height());
    for (auto &[name, object] : objects)
        if (object.kind == Kind::Overlay)
            PlaceOverlay(object);
}

void SceneView::Impl::ApplyProjection()
{
    // The aspect is width over height, with the height kept at least 1. The near plane is at 0.1
    // and the far plane at 1000.
    const double aspect = double(deviceSize.width()) / std::max(1, deviceSize.height());
    Camera()->setProjectionMatrixAsPerspective(fieldOfView, aspect, 0.1, 1000.0);
    if (framing) {
        // With a framing, the eye looks straight down -z at its own x and y on the plane z = 0,
        // with y up.
        const Vec3 eye = FramingEye(*framing, aspect);
        Camera()->setViewMatrixAsLookAt(osg::Vec3(eye.x, eye.y, eye.z), osg::Vec3(eye.x, eye.y, 0),
                                        osg::Vec3(0, 1, 0));
    }
}

void SceneView::Impl::AttachWindow(QSize size, double scale)
{
    size = size.expandedTo(QSize(1, 1));
    window = viewer->setUpViewerAsEmbeddedInWindow(0, 0, size.width(), size.height());
    // In single-threaded mode, the viewer draws on the thread that calls it.
    viewer->setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
    ApplySize(size, scale);
}

void SceneView::Impl::DetachWindow()
{
    if (!window)
        return;
    osg::State *state = window->getState();
    // The whole graph's GL objects are released first. Named textures no longer in the graph are
    // released next, then pending deletions for this context are flushed. After that the camera
    // drops the context, and AttachWindow can make a fresh window.
    root->releaseGLObjects(state);
    // Named textures no object shows any more are out of the graph.
    for (auto &[name, entry] : textures)
        entry.texture->releaseGLObjects(state);
    osg::flushAllDeletedGLObjects(state->getContextID());
    Camera()->setGraphicsContext(nullptr);
    window->close();
    window = nullptr;
}

std::vector<QString> SceneView::Impl::PlayMovements(double now, bool finish)
{
    std::vector<QString> ended;
    for (auto &[name, movement] : movements) {
        // With finish, t is infinite, so PointOnPath returns the last waypoint and every movement
        // ends. path.back() is read, so each path must have at least one waypoint.
        const double t = finish ? std::numeric_limits<double>::infinity() : now - movement.start;
        const Waypoint point = PointOnPath(movement.path, t);
        // A movement whose object has gone still ends on time.
        if (Object *object = Find(name)) {
            object->position = point.position;
            object->rotation = point.rotation;
            Place(*object);
        }
        if (t >= movement.path.back().time)
            ended.push_back(name);
    }
    // Ended movements are erased after the loop, because erasing inside the range-for would
    // invalidate its iterator.
    for (const QString &name : ended)
        movements.erase(name);
    return ended;
}

} // namespace scene3d
