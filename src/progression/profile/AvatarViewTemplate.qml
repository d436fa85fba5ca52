import Vusk

AvatarView { nodeName: "Avatar"; Page { title: "MainView/Profile" } }
