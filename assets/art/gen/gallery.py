def gallery_set():
    return {}
