// placeholder until the back end lands
