echo "packaging: todo"
